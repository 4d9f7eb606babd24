#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "host/headless/headless_host.h"

namespace ludrel {

/// Plays the real game with a scripted finger. Programs call its operations; scripts send it the commands that
/// docs/DRIVER.md lists. An operation that cannot be done throws `std::invalid_argument` and changes nothing.
class Driver {
 public:
  static constexpr double kFramesPerSecond = 60;

  explicit Driver(const HeadlessOptions& options) : host_(options) {}

  /// Carries out one command, and answers with one line of JSON.
  std::string Execute(std::string_view command);

  void Wait(double seconds, double framesPerSecond = kFramesPerSecond);
  /// A finger down for two frames, then up for one.
  void Tap(Vec2 pixel) { Hold(pixel, 0); }
  void Hold(Vec2 pixel, double seconds) { Drag(pixel, pixel, seconds); }
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Back();
  void Away(double seconds);
  /// Quits as closing the window does.
  void Quit();

  /// Where a press reaches the named target.
  Vec2 PointOf(std::string_view target) const;
  /// True until the clouds have opened.
  bool Loading() const;
  /// It was told to quit, or the player quit from inside the game.
  bool HasQuit() const { return hasQuit_; }
  HeadlessHost& host() { return host_; }

 private:
  void Step(double seconds = 1 / kFramesPerSecond);
  void RequireForeground();

  HeadlessHost host_;
  bool hasQuit_ = false;
};

}  // namespace ludrel
