/*
 * Moves the headless game forward by frames and gives it a finger. Frames pass through Step, which
 * does nothing after a quit; Away alone moves the clock without frames. Gestures check for the
 * foreground before touching the input, so a refused one leaves no finger down.
 */
#include "driver/driver.h"

#include <stdexcept>

#include "core/game_manager.h"
#include "driver/screen_reader.h"
#include "engine/engine.h"
#include "host/system/runtime.h"
#include "shell/quality_manager.h"
#include "shell/scene_loader.h"

namespace ludrel {

void Driver::Step(double seconds) {
  if (hasQuit_) return;
  host_.Step(seconds);
  if (Application::QuitRequested()) Quit();
}

void Driver::RequireForeground() {
  if (host_.runtime().InBackground()) throw std::invalid_argument("the application is in the background");
}

void Driver::Wait(double seconds, double framesPerSecond) {
  // A part of a frame counts as a whole one: 0.25 seconds at 10 frames a second make 3. The small
  // subtraction keeps a rounding error from adding another.
  const auto frames = static_cast<int64_t>(std::ceil(seconds * framesPerSecond - 1e-6));
  for (int64_t frame = 0; frame < frames && !hasQuit_; ++frame) Step(1 / framesPerSecond);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  RequireForeground();
  // Half a second gives 29 moves after the frame of the press; a tap still gets one.
  const int64_t moves = std::max<int64_t>(std::llround(seconds * kFramesPerSecond) - 1, 1);
  Input::FingerDown(from);
  Step();
  for (int64_t move = 1; move <= moves; ++move) {
    if (from != to) Input::FingerMove(Lerp(from, to, static_cast<float>(move) / moves));
    Step();
  }
  Input::FingerUp(to);
  Step();
}

void Driver::Back() {
  RequireForeground();
  Input::Back();
  Step();
}

void Driver::Away(double seconds) {
  host_.runtime().SetInBackground(true);
  host_.clock().Advance(seconds);
  host_.runtime().SetInBackground(false);
}

void Driver::Quit() {
  if (!std::exchange(hasQuit_, true)) host_.runtime().Quit();
}

Vec2 Driver::PointOf(std::string_view target) const {
  const std::vector<ScreenTarget> found = ReadTargets(target);
  if (found.empty()) throw std::invalid_argument(fmt::format("\"{}\" cannot be pressed now", target));
  // When several targets share the name, the last one found is used.
  return found.back().point;
}

bool Driver::Loading() const {
  // The clouds are destroyed once they have opened, and a start after a progress reset has none.
  return !GameManager::Instance() || GameManager::LoadInProgress || QualityManager::Instance()->WaitAnimator ||
         SceneLoader::resetInProgress;
}

}  // namespace ludrel
