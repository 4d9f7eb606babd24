// The scene of animations: the plants of each grade in turn, with buttons that play their states.
#include "debug/debug_console.h"
#include "debug/scene_debug_tools.h"
#include "scenes/debug/debug_scene.h"
#include "scenes/farm/sites.h"
#include "scenes/kit/figure.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

constexpr int kGrades = 3;
constexpr float kPlantScale = 0.8f;

/// Where the plants of a grade stand: five in the back row, four in front.
Vec2 PlaceOf(size_t index) {
  return index < 5 ? Vec2(200 + 220 * static_cast<float>(index), 318)
                   : Vec2(310 + 220 * static_cast<float>(index - 5), 548);
}

/// A plant on its ground, whose animator has a state of each kind named after it, as the harness asks for.
void AddPlant(Node& panel, const Site& site, int grade, Vec2 at) {
  const std::string kind = Format("{0}{1}", site.kind, grade);
  Node& place = Group(panel, "Place", at).SetScale(kPlantScale);
  Art(place, "farm/ground-ready");
  Node& plant = Group(place, kind);
  Node& figure = Group(plant, "Figure");
  Figure(figure, Format("plants/{0}-{1}", site.picture, grade));
  plant.Add<Animator>().State("Idle").Set(figure, Prop::Scale, 1).Set(figure, Prop::Alpha, 1);
  Animator& animator = *plant.Get<Animator>();
  animator.State("Collect_" + kind, 0.35f)
      .Track(figure, Prop::ScaleY, {{0, 1}, {0.08, 0.92}, {0.2, 1.06}, {0.35, 1}})
      .Then("Idle");
  animator.State("Show_" + kind, 0.45f)
      .Track(figure, Prop::Scale, {{0, 0.2}, {0.45, 1, Ease::OutBack}})
      .Track(figure, Prop::Alpha, {{0, 0}, {0.1, 1}})
      .Then("Idle");
  Label(place, Term("Plots." + kind), Outlined(22), {0, 58}, {230, 30});
}

Node& AddPanel(Node& stage, int grade) {
  Node& panel = Group(stage, Format("Grade{0}", grade));
  for (size_t i = 0; i < kSites.size(); ++i) AddPlant(panel, kSites[i], grade, PlaceOf(i));
  return panel;
}

void AddButtons(Node& stage, TestAnimation& harness) {
  constexpr float kY = 664;
  constexpr Vec2 kSize{240, 72};
  TextButton(stage, "Animations.Next", "blue", Term("Debug.Animations.Next"), {390, kY}, kSize,
             {harness, &TestAnimation::btnShow});
  TextButton(stage, "Animations.Collect", "green", Term("Debug.Animations.Collect"), {640, kY}, kSize,
             {harness, &TestAnimation::btnCollect});
  TextButton(stage, "Animations.ShowCrop", "orange", Term("Debug.Animations.ShowCrop"), {890, kY}, kSize,
             {harness, &TestAnimation::btnShowCrop});
  RoundButton(stage, "Animations.Close", "red", "icons/close", {1212, 56}, 68,
              [] { DebugConsole::CloseAnimationScene(); });
}

}  // namespace

void BuildAnimationScene(Node& root) {
  Node& layer = Layer(root, "Animations", order::kDebug);
  layer.Add<ModalCover>(order::kDebug, [] { DebugConsole::CloseAnimationScene(); });
  Veil(layer, Color::Hex(0x2a3c6a));  // Opaque: the farm's own panels would read as part of the scene.
  Node& stage = Stage(layer, "Stage");
  Label(stage, Term("Debug.Animations.Title"), Outlined(42, kGold), {640, 56}, {700, 56});

  auto& harness = layer.Add<TestAnimation>();
  for (int grade = 1; grade <= kGrades; ++grade) harness.panelNames.push_back(AddPanel(stage, grade).Name());
  AddButtons(stage, harness);
}

}  // namespace ludrel
