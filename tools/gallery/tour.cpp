/*
 * Drives the game through text commands and turns a refused one into an exception. Tap, Visit and
 * ClosePopups all end in Do, which waits after the command at a low frame rate, so that the screen
 * has settled before the visitor sees it. Glance goes round the taps and calls the popup manager
 * directly.
 */
#include "gallery/tour.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/enum_names.h"
#include "driver/screen_reader.h"
#include "engine/engine.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

/// Enough for every animation to play out, and quick enough for the sanitizers.
constexpr double kFramesPerSecond = 20;

}  // namespace

void Tour::Take(const Chapter& chapter, const HeadlessOptions& options, Visitor visitor) {
  // The temporary stream is closed at the end of this statement, so the save is complete before
  // the Tour's driver launches the game.
  if (chapter.save) std::ofstream(options.dataFolder / "SaveData") << chapter.save();
  Tour tour(options, std::move(visitor));
  if (chapter.save) {
    tour.WaitForFarm();
    tour.ClosePopups();
  }
  chapter.play(tour);
}

void Tour::Wait(double seconds) { driver_.Wait(seconds, kFramesPerSecond); }

void Tour::WaitForFarm() {
  for (int seconds = 0; driver_.Loading(); ++seconds) {
    if (seconds == 60) throw std::runtime_error("the game does not finish loading");
    Wait(1);
  }
  Wait(1);
}

void Tour::Do(const std::string& command, double settle) {
  const auto reply = nlohmann::json::parse(driver_.Execute(command));
  if (!reply["ok"]) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].get<std::string>()));
  Wait(settle);
}

bool Tour::CanPress(const std::string& target) const { return !ReadTargets(target).empty(); }

void Tour::Tap(const std::string& target, double settle) {
  // Waits at most 5 seconds, 20 times 0.25. The tap is sent even then, and a refusal makes Do
  // throw.
  for (int tries = 0; tries < 20 && !CanPress(target); ++tries) Wait(0.25);
  Do("tap " + target, settle);
}

void Tour::Visit(const std::string& target, const std::string& stop, double settle) {
  Tap(target, settle);
  Stop(stop);
}

void Tour::Scroll(Vec2 by) {
  // A drag by {-0.5, 0} starts at 75% of the width and ends at 25%, at 58% of the height.
  const Vec2 screen(Screen::Width(), Screen::Height()), middle = screen * Vec2(0.5f, 0.58f);
  driver_.Drag(middle - screen * by / 2, middle + screen * by / 2, 0.2);
  Wait(2);
}

void Tour::WatchVideo() {
  Wait(6);
  Tap("Sheet.Confirm", 1.5);
}

void Tour::ClosePopups() {
  for (int presses = 0; presses < 10 && PopupManager::ActiveCount() > 0; ++presses) Do("back");
}

void Tour::Glance(PopupType type, const PopupValues& values, const std::string& stop) {
  PopupManager::Instance()->ShowPopup(type, true, true, values);
  Wait(0.6);
  if (!PopupManager::IsShown(type)) throw std::runtime_error(fmt::format("{} does not open", ToString(type)));
  Stop(stop.empty() ? std::string(ToString(type)) : stop);
  PopupManager::Instance()->ClosePopup({}, true, true);
  Wait(0.6);
}

}  // namespace ludrel
