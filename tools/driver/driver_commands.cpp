/*
 * Turns a line of text into an operation on the driver, and its outcome into a line of JSON.
 * Execute passes the line to Run, which splits it at white space, finds the row of kCommands that
 * fits the name and the number of words, and calls its function with a Call. The functions read
 * their arguments through the Call's checks, which throw on bad input, and add to its reply.
 * Execute turns an exception into an error reply, so an answer half filled in by then is dropped.
 */
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/enum_names.h"
#include "debug/debug_console.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "host/local/local_services.h"
#include "host/system/runtime.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

using Json = nlohmann::ordered_json;

/// Longer than the calendar, and short enough for every clock to hold.
constexpr double kMostSeconds = 1e12;

/// A command being carried out: the words after its name, and the answer so far.
struct Call {
  Driver& driver;
  std::vector<std::string> words;
  Json reply{{"ok", true}};

  // The caller must know that the word exists; the word counts in kCommands see to that.
  double Number(size_t index, double min, double max) const {
    const std::string& word = words[index];
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so "5s" is refused. The range is written as a negated test
    // because "nan" fails both comparisons and is refused with it.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
    }
    return value;
  }
  double Seconds(size_t index) const { return Number(index, 0, kMostSeconds); }
  // Takes two words, x and then y; the far edges of the screen are allowed.
  Vec2 Pixel(size_t index) const { return {Number(index, 0, Screen::Width()), Number(index + 1, 0, Screen::Height())}; }
  bool On(size_t index) const {
    if (words[index] != "on" && words[index] != "off") throw std::invalid_argument("expected \"on\" or \"off\"");
    return words[index] == "on";
  }
  Runtime& runtime() const { return driver.host().runtime(); }
};

// Keeps the key in the reply, with null for a missing value, so that a script finds the same keys
// each time.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// Gives x, y, width and height. Each is rounded by itself, so x plus width can be a pixel off the
// rounded right edge.
Json ToJson(const Rect& rect) {
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

void ReportState(Call& call) {
  Json popups = Json::array();
  for (const auto& popup : PopupManager::Popups) {
    if (popup && popup->IsActive) popups.push_back(ToString(popup->PopupType));
  }
  DateTime now = DateTime::UtcNow();
  // Cuts the time down to whole seconds: 12:00:00.75 is reported as 12:00:00.
  now.ticks -= now.ticks % DateTime::kTicksPerSecond;
  call.reply["loading"] = call.driver.Loading();
  call.reply["mode"] = ToString(GameManager::Mode);
  call.reply["popups"] = popups;
  call.reply["shop"] = MainMenuManager::IsActive;
  call.reply["sheet"] = OrNull(call.runtime().Services().OpenSheet());
  call.reply["step"] = ToString(TutorialManager::currentTutorialEvent());
  const std::optional<ScreenFinger> finger = ReadFinger();
  // Null both when no finger shows and when it points at nothing pressable.
  call.reply["finger"] = finger && !finger->target.empty() ? Json(finger->target) : Json(nullptr);
  call.reply["now"] = now.ToIso();
  // The save is text; parsing it nests the player as an object instead of one long string.
  call.reply["player"] = Json::parse(PlayerData::SaveAsStandardJson());
}

void ReportScreen(Call& call) {
  Json targets = Json::array(), texts = Json::array();
  for (const ScreenTarget& target : ReadTargets())
    targets.push_back({{"name", target.name}, {"rect", ToJson(target.rect)}});
  for (const ScreenText& text : ReadTexts()) {
    texts.push_back({{"text", text.text}, {"rect", ToJson(text.rect)}, {"fits", text.fits}});
  }
  call.reply["targets"] = targets;
  call.reply["texts"] = texts;
}

void ReportCensus(Call& call) {
  const Application::Census census = Application::Count();
  call.reply.update({{"nodes", census.nodes},
                     {"components", census.components},
                     {"routines", census.routines},
                     {"tweens", census.tweens}});
}

// A path may contain spaces: its words are joined again with one space each, so a run of several
// spaces shrinks to one.
void WriteShot(Call& call) {
  std::string path = call.words[0];
  for (size_t i = 1; i < call.words.size(); ++i) path += " " + call.words[i];
  const std::string png = Host().images->EncodePng(call.driver.host().Screenshot());
  // The flush comes before the test, so that a failure to write out the buffered bytes is noticed
  // too.
  if (!(std::ofstream(path, std::ios::binary) << png << std::flush))
    throw std::invalid_argument("cannot write " + path);
}

void SetFailing(Call& call) {
  // The second word is checked before the call is made, so a wrong one throws before any service
  // is changed.
  if (!call.runtime().Services().SetFailing(call.words[0], call.On(1))) {
    throw std::invalid_argument(fmt::format("there is no service \"{}\"", call.words[0]));
  }
}

/// Only a game started with the console has its commands, so that nothing else comes to depend on them.
void RunDebugCommand(Call& call) {
  if (!call.driver.host().device().debugConsole) throw std::invalid_argument("debug commands need --debug");
  if (call.driver.Loading()) throw std::invalid_argument("the game is still loading");
  if (!DebugConsole::Run(call.words[0])) {
    throw std::invalid_argument(fmt::format("there is no debug command \"{}\"", call.words[0]));
  }
}

// Both limits are inclusive.
struct Command {
  std::string_view name;
  size_t fewestWords, mostWords;
  void (*run)(Call&);
};

// A name may have several rows, told apart by their word counts: "wait 5" takes the first row and
// "wait 5 10" the second. The first row that fits is run, so the counts of rows with one name must
// not overlap.
constexpr Command kCommands[] = {
    {"wait", 1, 1, [](Call& call) { call.driver.Wait(call.Seconds(0)); }},
    {"wait", 2, 2, [](Call& call) { call.driver.Wait(call.Seconds(0), call.Number(1, 0.001, 10'000)); }},
    {"tap", 1, 1, [](Call& call) { call.driver.Tap(call.driver.PointOf(call.words[0])); }},
    {"tap", 2, 2, [](Call& call) { call.driver.Tap(call.Pixel(0)); }},
    {"hold", 2, 2, [](Call& call) { call.driver.Hold(call.driver.PointOf(call.words[0]), call.Seconds(1)); }},
    {"hold", 3, 3, [](Call& call) { call.driver.Hold(call.Pixel(0), call.Seconds(2)); }},
    {"drag", 5, 5, [](Call& call) { call.driver.Drag(call.Pixel(0), call.Pixel(2), call.Seconds(4)); }},
    {"back", 0, 0, [](Call& call) { call.driver.Back(); }},
    {"pause", 0, 0, [](Call& call) { call.runtime().SetInBackground(true); }},
    {"resume", 0, 0, [](Call& call) { call.runtime().SetInBackground(false); }},
    {"away", 1, 1, [](Call& call) { call.driver.Away(call.Seconds(0)); }},
    {"clock", 1, 1,
     [](Call& call) { call.driver.host().clock().ShiftWallClock(call.Number(0, -kMostSeconds, kMostSeconds)); }},
    {"net", 1, 1, [](Call& call) { call.driver.host().device().online = call.On(0); }},
    {"fail", 2, 2, SetFailing},
    {"debug", 1, 1, RunDebugCommand},
    {"state", 0, 0, ReportState},
    {"screen", 0, 0, ReportScreen},
    {"census", 0, 0, ReportCensus},
    {"log", 0, 0, [](Call& call) { call.reply["lines"] = call.driver.host().device().TakeLog(); }},
    {"shot", 1, SIZE_MAX, WriteShot},
    {"quit", 0, 0, [](Call& call) { call.driver.Quit(); }},
};

Json Run(Driver& driver, std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::string name;
  stream >> name;
  // The name has already been read from the stream, so `words` starts with the first argument.
  Call call{driver, {std::istream_iterator<std::string>(stream), {}}};
  for (const Command& command : kCommands) {
    if (command.name != name || call.words.size() < command.fewestWords || call.words.size() > command.mostWords)
      continue;
    command.run(call);
    return call.reply;
  }
  // Reached only when no row fits. A name found in the table means that the number of words was
  // wrong; an empty line ends here as an unknown command.
  const bool known = std::ranges::count(kCommands, name, &Command::name) > 0;
  throw std::invalid_argument(fmt::format("{} \"{}\"", known ? "wrong arguments for" : "unknown command", name));
}

}  // namespace

std::string Driver::Execute(std::string_view command) {
  Json reply;
  try {
    reply = Run(*this, command);
  } catch (const std::exception& error) {
    // Replaces the reply as a whole, so an error never carries fields of a success.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Without indentation the JSON stays on one line. Bytes that are not valid UTF-8 are replaced,
  // since dump would otherwise throw, and here nothing would catch it.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ludrel
