/*
 * Plays the game by finger: it looks up a target on the screen, taps it, and lets time pass
 * through Wait, so that the journal gets a look after each stretch. Press is the base of the other
 * moves. Settle calls ClearOneThing until nothing stands in the way, and ReturnToFarm builds on it
 * to reach a known state. Modes and popups are read straight from the game, but changed by
 * tapping.
 */
#include "bot/hand.h"

#include "bot/journal.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "host/local/local_services.h"
#include "host/system/runtime.h"
#include "services/ad_manager.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

constexpr double kGlance = 0.2;

/// Screens to look at and leave, and offers that cost money.
bool IsToBeClosed(PopupType type) {
  using enum PopupType;
  constexpr PopupType kClosed[] = {PuzzleManager,      PuzzlePopup, QuestsPopup,   DailyRewardsManager,
                                   LudrelStoragePopup, GetBucks,    SpecialOffers, Exit};
  return std::ranges::count(kClosed, type) > 0;
}

// Modes other than Build and Eco fall to the X2 button, so Enter should not be called while a
// harvest or recycle is running.
const char* ButtonOf(FarmMode mode) {
  return mode == FarmMode::Build ? "BuildButton" : mode == FarmMode::Eco ? "EcoButton" : "X2Button";
}

}  // namespace

std::string PlotName(int area) { return "Plot" + std::to_string(area); }

void Hand::Wait(double seconds, double framesPerSecond) {
  driver_.Wait(seconds, framesPerSecond);
  journal_.Look();
}

bool Hand::CanPress(const std::string& target) { return !ReadTargets(target).empty(); }

bool Hand::Press(const std::string& target, double patience) {
  for (double waited = 0;; waited += kGlance) {
    if (const std::vector<ScreenTarget> found = ReadTargets(target); !found.empty()) {
      driver_.Tap(found.back().point);
      Wait(0.1);
      return true;
    }
    if (waited >= patience) return false;
    Wait(kGlance);
  }
}

// Gives the tutorial's finger about three seconds to point at the target, then presses anyway, so
// a missing finger costs time but does not block the step.
bool Hand::Follow(const std::string& target) {
  for (double waited = 0; waited < 3; waited += kGlance) {
    Wait(kGlance);
    if (const auto finger = ReadFinger(); finger && finger->target == target) break;
  }
  return Press(target);
}

void Hand::Repeat(int area, int count) {
  // A held finger has bought seven by the time it reaches its full speed.
  constexpr int kSlowPurchases = 7;
  constexpr double kSlowSeconds = 0.97, kPerSecond = 30;
  if (count < kSlowPurchases) {
    while (count-- > 0 && Press(PlotName(area), 0)) continue;
  } else if (CanPress(PlotName(area))) {
    // For 22 purchases the finger stays down 0.97 + 15 / 30 = 1.47 seconds.
    driver_.Hold(driver_.PointOf(PlotName(area)), kSlowSeconds + (count - kSlowPurchases) / kPerSecond);
    Wait(0.1);
  }
}

// A mode's button also switches it off, so the way back to Collect is the button of the current
// mode. The answer is read from the game, and is false if the tap had no effect.
bool Hand::Enter(FarmMode mode) {
  if (GameManager::Mode != mode && Press(ButtonOf(mode == FarmMode::Collect ? GameManager::Mode : mode))) Wait(0.3);
  return GameManager::Mode == mode;
}

void Hand::Collect() {
  for (const IncomeMaker* plot : GameManager::UnlockedPlots()) {
    if (!plot->IncomeSum.IsZero()) Press(PlotName(plot->Area), 0);
  }
}

// Every branch of ClearOneThing that returns true also waits, so the clock moves on and a stuck
// game reaches the deadline, where the exception ends the run.
void Hand::Settle() {
  const double deadline = driver_.host().clock().SinceLaunch() + 120;
  while (ClearOneThing()) {
    if (driver_.host().clock().SinceLaunch() < deadline) continue;
    const Ref<FarmPopup> popup = PopupManager::ActivePopup();
    throw std::runtime_error(fmt::format("The game is stuck in the mode {} with the popup {}",
                                         ToString(GameManager::Mode), popup ? ToString(popup->PopupType) : "none"));
  }
}

// The first Settle ends a harvest or recycle, which Enter has no button for. The second clears
// what closing the shop or changing the mode brought up.
void Hand::ReturnToFarm() {
  Settle();
  if (MainMenuManager::IsActive && Press("Shop.Close")) Wait(0.3);
  Enter(FarmMode::Collect);
  Settle();
}

// Handles the first obstacle that applies and returns true, so that Settle looks again; false
// means that the way is free.
bool Hand::ClearOneThing() {
  if (driver_.host().runtime().Services().OpenSheet()) {
    Wait(1, 2);
    Press(skipsVideos_ ? "Sheet.Cancel" : "Sheet.Confirm", 0);
  } else if (PopupManager::ActivePopup()) {
    AnswerPopup();
  } else if (GameManager::Mode == FarmMode::Harvest) {
    for (const IncomeMaker* plot : GameManager::UnlockedPlots()) {
      if (!plot->HarvestFinished()) Press(PlotName(plot->Area), 0);
    }
    Wait(kGlance);
  } else if (GameManager::Mode == FarmMode::Recycle) {
    Collect();
    Wait(1);
  } else if (!Input::EventsEnabled() || AdManager::AdIsProcessed || GameManager::Instance()->InitInProcess ||
             PlayerData::Instance()->MarketShares > 0) {
    // There is nothing to tap in these states; they pass with time.
    Wait(kGlance);
  } else {
    return false;
  }
  return true;
}

void Hand::AnswerPopup() {
  // Copied before the tap, which may close the popup.
  const PopupType type = PopupManager::ActivePopup()->PopupType;
  // Drawings.Next is tried first, and the popup is closed only when that button cannot be pressed.
  if (type != PopupType::PuzzlePopup || !Press("Drawings.Next", 0)) {
    Press(IsToBeClosed(type) ? "Popup.Close" : "Popup.Main", 0);
  }
  Wait(2 * kGlance);
}

}  // namespace ludrel
