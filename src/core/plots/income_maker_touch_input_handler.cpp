/*
 * Pointer events note whether a pressed finger is on the plot, and the frame update turns one that
 * stays there into repeated touches in Build or Eco mode. A hold gives one touch at once, another
 * after BuildUnitInitDelay, then repeats at shrinking intervals. Its three counters belong to a
 * single hold: lifting the finger or sliding off the plot clears them.
 */
#include "core/plots/income_maker_touch_input_handler.h"

#include "core/game_manager.h"
#include "core/plots/income_maker.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/world/touch_trail.h"

namespace ludrel {
namespace {

/// A hold reaches its full speed after this many repeats, each this much sooner than the last.
constexpr float kSpeedUpRepeats = 5;
constexpr float kSpeedUpStep = 0.02f;

bool InputIsBlocked() { return PopupManager::PopupIsShown() || MainMenuManager::IsActive; }

bool InBuyingMode() { return GameManager::Mode == FarmMode::Build || GameManager::Mode == FarmMode::Eco; }

}  // namespace

void IncomeMakerTouchInputHandler::OnPointerDown() {
  if (InputIsBlocked()) return;
  MouseOver = TouchTrail::TouchPressed();
  if (!IncomeMaker->Unlocked) IncomeMaker->Touch(1);
}

void IncomeMakerTouchInputHandler::OnPointerEnter() {
  if (InputIsBlocked()) return;
  MouseOver = TouchTrail::TouchPressed();
  if (MouseOver && IncomeMaker->Unlocked && !InBuyingMode()) IncomeMaker->Touch(1);
}

void IncomeMakerTouchInputHandler::Update() {
  if (!TouchTrail::TouchPressed()) {
    EndHold();
  } else if (MouseOver && InBuyingMode()) {
    // A locked plot counts only the frame in which the touch begins, so a finger sliding across it
    // does not start a hold.
    Touch = Input::Phase() == TouchPhase::Began || IncomeMaker->Unlocked;
    if (Touch) Hold();
  }
}

void IncomeMakerTouchInputHandler::Hold() {
  if (initialBuildCounter >= FarmSettings::BuildUnitInitDelay) return Repeat();
  // Zero means that the hold has not begun, which is why EndHold must reset this counter.
  const bool begins = initialBuildCounter == 0;
  initialBuildCounter += Time::Delta();
  if (begins || initialBuildCounter >= FarmSettings::BuildUnitInitDelay) IncomeMaker->Touch(1);
}

void IncomeMakerTouchInputHandler::Repeat() {
  const bool speedingUp = buildPostDelayUnits < kSpeedUpRepeats;
  // The waits are 0.10, 0.08, 0.06, 0.04 and 0.02 seconds, then BuildUnitDelay for the rest of the
  // hold.
  const float interval =
      speedingUp ? (kSpeedUpRepeats - buildPostDelayUnits) * kSpeedUpStep : FarmSettings::BuildUnitDelay;
  if (buildCounter < interval) {
    buildCounter += Time::Delta();
    return;
  }
  if (speedingUp) ++buildPostDelayUnits;
  buildCounter = 0;
  IncomeMaker->Touch(interval);
}

void IncomeMakerTouchInputHandler::EndHold() {
  MouseOver = false;
  initialBuildCounter = buildCounter = buildPostDelayUnits = 0;
}

}  // namespace ludrel
