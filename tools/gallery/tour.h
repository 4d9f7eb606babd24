/// A guided tour of every screen of the game. The gallery photographs its stops, and a test inspects them.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

#include "driver/driver.h"
#include "shell/popups/popup_type.h"
#include "shell/popups/popup_values.h"

namespace ludrel {

class Tour;

/// One launch of the game, and the way through some of its screens.
struct Chapter {
  const char* name;
  /// Null for a new game.
  nlohmann::ordered_json (*save)();
  void (*play)(Tour&);
};

std::span<const Chapter> Chapters();

class Tour {
 public:
  using Visitor = std::function<void(Driver&, const std::string& stop)>;

  /// Launches the game on the empty data folder of `options`, and plays the chapter. A process can do so once.
  /// Throws when a screen cannot be reached.
  static void Take(const Chapter& chapter, const HeadlessOptions& options, Visitor visitor);

  /// Hands the screen, as it is now, to the visitor.
  void Stop(const std::string& name) { visitor_(driver_, name); }

  void Wait(double seconds);
  void WaitForFarm();
  /// Sends a driver command, and lets the screen settle.
  void Do(const std::string& command, double settle = 1);
  bool CanPress(const std::string& target) const;
  /// Waits a little, if need be, for the target to become pressable.
  void Tap(const std::string& target, double settle = 1);
  /// Taps, and stops at what that brings up.
  void Visit(const std::string& target, const std::string& stop, double settle = 1);
  /// Drags the list that lies in the middle of the screen, by fractions of the screen's size.
  void Scroll(Vec2 by);
  /// Watches the video that is opening to its end, and closes it.
  void WatchVideo();
  void ClosePopups();
  /// Stops at a popup that taps would take too long to reach, and closes it.
  void Glance(PopupType type, const PopupValues& values = {}, const std::string& stop = {});

 private:
  Tour(const HeadlessOptions& options, Visitor visitor) : driver_(options), visitor_(std::move(visitor)) {}

  Driver driver_;
  Visitor visitor_;
};

}  // namespace ludrel
