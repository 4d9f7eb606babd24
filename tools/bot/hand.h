#pragma once

#include <string>

#include "core/farm_mode.h"

namespace ludrel {

class Driver;
class Journal;

/// The bot's only way of changing the game: a finger, and the patience to wait for a button.
class Hand {
 public:
  Hand(Driver& driver, Journal& journal, bool skipsVideos)
      : driver_(driver), journal_(journal), skipsVideos_(skipsVideos) {}

  /// A frame pays a plot one cycle at most, so slow frames are only for slow plots and short waits.
  void Wait(double seconds, double framesPerSecond = 10);
  static bool CanPress(const std::string& target);
  /// Waits up to `patience` seconds for the target. False when it does not come.
  bool Press(const std::string& target, double patience = 2);
  /// The same, but first gives the tutorial's finger time to point at it.
  bool Follow(const std::string& target);
  /// Taps or holds a plot for about `count` purchases.
  void Repeat(int area, int count);
  /// Presses a mode's button, unless the farm is in that mode.
  bool Enter(FarmMode mode);
  /// Taps the plots that hold coins.
  void Collect();

  /// Sees videos, popups and the harvest through, until only what the player opened is left. Throws when it cannot.
  void Settle();
  /// Settles, leaves the shop and returns to collecting.
  void ReturnToFarm();

 private:
  /// Takes one step towards a quiet screen. False when it is quiet.
  bool ClearOneThing();
  void AnswerPopup();

  Driver& driver_;
  Journal& journal_;
  bool skipsVideos_;
};

std::string PlotName(int area);

}  // namespace ludrel
