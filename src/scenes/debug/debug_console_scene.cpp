// The console: a list of the debug commands, by category, on the popups' paper.
#include <cctype>

#include "debug/debug_console.h"
#include "debug/debug_options.h"
#include "debug/scene_debug_tools.h"
#include "scenes/debug/debug_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"

namespace ludrel {
namespace {

// Places on the paper are measured from its centre with y growing downwards: the paper runs from
// -290 to 290, the list from kListTop at -162 to 258.
constexpr Vec2 kPaperSize{900, 580};
constexpr Vec2 kListSize{852, 420};
constexpr float kListTop = -162;
// Three buttons of 272 and two gaps of 10 make 836, exactly the width that AddCategory gives a
// group (852 - 16), so another column or a wider button needs a wider list.
constexpr int kColumns = 3;
constexpr Vec2 kCommandSize{272, 64};
constexpr float kGap = 10, kHeading = 40;

/// "Hire_100_WorkersToAllPlants" as "Hire 100 Workers To All Plants", and a category's parts apart.
std::string Spaced(std::string_view name) {
  std::string spaced;
  // Starting from a space keeps a leading capital or digit from getting a space in front of it.
  unsigned char before = ' ';
  // Unsigned, because the cctype functions are undefined for a negative char.
  for (const unsigned char letter : name) {
    if (letter == '_') {
      spaced += ' ';
    } else if (letter == '.') {
      spaced += " / ";
    } else {
      // A capital is split off after a small letter or a digit, a digit after a letter. Runs of
      // capitals stay whole: "AddX2HUD" becomes "Add X 2 HUD".
      const bool word = std::isupper(letter) && (std::islower(before) || std::isdigit(before));
      const bool number = std::isdigit(letter) && std::isalpha(before);
      if (word || number) spaced += ' ';
      spaced += static_cast<char>(letter);
    }
    // Keeps the raw character, so that after an underscore neither test holds and "_100" gains one
    // space, not two.
    before = letter;
  }
  return spaced;
}

/// A heading and the buttons of the commands under it.
void AddCategory(Node& list, DebugConsole& console, std::string_view category) {
  std::vector<std::string_view> names;
  for (const DebugOptions::Command& command : DebugOptions::Commands()) {
    if (command.category == category) names.push_back(command.name);
  }
  // Rounded up: 7 commands give (7 + 2) / 3 = 3 rows and a height of 40 + 3 * 74 = 262. The gap
  // counted after the last row sets the next category apart.
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  const float height = kHeading + static_cast<float>(rows) * (kCommandSize.y + kGap);
  const float top = -height / 2, left = -(kColumns * kCommandSize.x + (kColumns - 1) * kGap) / 2;
  Node& group = Group(list, std::string(category), {}, {kListSize.x - 16, height});
  Label(group, Spaced(category), Inked(25, kBrown), {0, top + kHeading / 2}, {kListSize.x - 40, 32}, kLeft);
  for (int i = 0; i < std::ssize(names); ++i) {
    const int whole_rows = i / kColumns;
    const auto column = static_cast<float>(i % kColumns), row = static_cast<float>(whole_rows);
    const Vec2 at{left + column * (kCommandSize.x + kGap) + kCommandSize.x / 2,
                  top + kHeading + row * (kCommandSize.y + kGap) + kCommandSize.y / 2};
    // The click handler takes its own copy of the name, since it runs long after this loop. The
    // console is held by reference and must outlive the button.
    const std::string name(names[i]);
    TextButton(group, "Debug." + name, "blue", Spaced(name), at, kCommandSize,
               {console, [&console, name] { console.Press(name); }});
  }
}

void AddList(Node& body, DebugConsole& console) {
  ScrollView& view = List(body, {0, kListTop + kListSize.y / 2}, kListSize, Layout::kColumn, {0, 6}, {0, 8});
  // A groove keeps the tools above apart from the list scrolling under them.
  Image& groove = Panel(body, "ui/veil", {0, kListTop - 9}, {kListSize.x - 24, 6});
  groove.sliceScale = 0.28f;
  groove.color = Color::Hex(0xe8c992);
  std::vector<std::string_view> categories;
  for (const DebugOptions::Command& command : DebugOptions::Commands()) {
    // Categories keep the order of their first command. Commands of one category need not be
    // neighbours, as AddCategory gathers them again.
    if (std::ranges::find(categories, command.category) == categories.end()) categories.push_back(command.category);
  }
  for (const std::string_view category : categories) AddCategory(view.Content(), console, category);
}

/// The scene of animations, and a cheat that waits for the server's clock.
void AddTools(Node& body, DebugConsole& console) {
  // At -206 the buttons, 64 high, end at -174, just where the groove begins.
  const float y = -kPaperSize.y / 2 + 84;
  TextButton(body, "Debug.AnimationTest", "orange", Term("Debug.AnimationTest"), {-150, y}, {280, 64},
             {console, &DebugConsole::OpenAnimationScene});

  Node& cheat = Panel(body, "ui/button-green", {150, y}, {280, 64}).node().SetName("Debug.SkipDaily");
  Label(cheat, Term("Debug.SkipDaily"), Outlined(26), {0, -5}, {250, 36});
  ButtonCheat& button = cheat.Add<ButtonCheat>();
  button.Type = CheatType::SkipDaily;
  // The click goes to the cheat component itself, not through the console's Press as in the list.
  button.OnClick.emplace_back(button, &ButtonCheat::SkipDaily);
}

void AddHudButton(MainScene& scene, DebugConsole& console) {
  Node& corner = Stage(*scene.hud, "DebugCorner", kRight);
  Node& face = Panel(corner, "ui/button-violet", {1232, 514}, {64, 68}).node().SetName("DebugButton");
  face.Add<Button>(Action(console, &DebugConsole::Show));
  Icon(face, "icons/settings", {0, -7}, 50);
  Node& pill = Panel(face, "hud/pill", {0, 31}, {80, 24}).node();
  Label(pill, Term("Debug.Button"), Inked(16, kWhite), {}, {72, 22});
}

void AnimateOpening(Node& window, Node& veil, Node& body) {
  // The veil is fully there after 0.14 s, while the paper is still growing past its full size and
  // settling back.
  window.Add<Animator>()
      .State("Open", 0.26f)
      .Track(veil, Prop::Alpha, {{0, 0}, {0.14, 1}})
      .Track(body, Prop::Scale, {{0, 0.8}, {0.26, 1, Ease::OutBack}});
}

}  // namespace

void BuildDebugConsole(MainScene& scene) {
  Node& layer = Layer(*scene.root, "DebugConsole", order::kDebug);
  DebugConsole& console = layer.Add<DebugConsole>();
  layer.Add<DebugConsoleInit>();

  // Only the window is switched off. The console component stays on the active layer, and the HUD
  // button that calls its Show lies outside the window.
  Node& window = layer.AddChild("Window").Stretch().SetActive(false);
  window.Add<ModalCover>(order::kDebug, Action(console, &DebugConsole::Hide));
  Node& veil = Veil(window).node();
  const PopupFrame paper = BuildPaper(window, "Debug.Title", kPaperSize);
  Node& body = *paper.body;
  paper.title->node().SetName("Debug.Title").Add<TutorCheat>();
  AddTools(body, console);
  AddList(body, console);
  RoundButton(body, "Debug.Close", "red", "icons/close", {kPaperSize.x / 2 - 16, -kPaperSize.y / 2 + 4}, 68,
              {console, &DebugConsole::Hide});
  AnimateOpening(window, veil, body);
  console.Window = window;

  AddHudButton(scene, console);
}

}  // namespace ludrel
