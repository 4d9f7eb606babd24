/*
 * Turns a booster's state into what its button shows: pictures, label, countdown colour and
 * looping animations. RefreshMultiplier works out the strength from the bought upgrades, and
 * UpdateUI then chooses the pictures by it, so they are called in that order. Nodes are switched
 * by whether the booster is unlocked, and the images on them by whether it runs.
 */
#include "core/boosters/bonus_controller.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/panel_motion.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "shell/popups/popup_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// A booster's animations have a single state: they either run, or rest on their first frame.
void SetRunning(const Ref<Animator>& animation, bool running) {
  if (!animation) return;
  // Rewinding comes before disabling, which by itself would freeze the animation wherever it
  // stood.
  if (!running) animation->PlayFromStart(BonusController::kRunningState);
  animation->SetEnabled(running);
}

}  // namespace

void BonusController::RefreshMultiplier() {
  AdditionalMultiplier = 1;
  for (const ludrel::Bonus* bonus : PlayerData::Instance()->GainedBonuses()) {
    // An upgrade that names no booster counts for all of them. The name is compared with Type, not
    // with BoosterName(). Two matching upgrades of 2 and 1.5 give 3.
    const bool forThis = bonus->ForBonusObject.empty() || bonus->ForBonusObject == Type;
    if (bonus->Type == BonusType::MultiplyObjectBonus && forThis) AdditionalMultiplier *= bonus->Value;
  }
  if (Unlocked()) {
    for (const Ref<Animator>& animation : {TweenAnimator, ExtendedTweenAnimator}) {
      // Both animations keep running, but only the node of the one that fits the upgrades is
      // shown.
      if (animation) animation->node().SetActive(animation == RunningAnimation());
    }
  }
  RefreshValueLabel();
}

void BonusController::RefreshValueLabel() {
  BonusValueText->SetText(Format("x{0}", BoosterValue()));
  BonusValueText->color = IsPerforming() ? performBonusTextColor : IdleValueColor();
  Node& label = BonusValueText->node();
  // This runs again on each refresh, so the old pulse is ended and the scale put back to 1 before
  // a new one may begin.
  Tween::Kill(label);
  label.SetScale(1);
  if (IsPerforming() && (GameManager::Mode == FarmMode::X2 || GameManager::Mode == FarmMode::Recycle)) {
    Tween::On(label).Scale(1.2f, 1).Scale(1, 1).Repeat();
  }
}

Color BonusController::IdleValueColor() const {
  return IsRecycle() && !Unlocked() ? disableBonusTextColor : notPerformBonusTextColor;
}

void BonusController::SwitchBoosterButtonOnOff() {
  const bool unlocked = Unlocked();
  if (IsRecycle()) {
    DisableImage->node().SetActive(!unlocked);
    BonusValueText->color = IdleValueColor();
    return;
  }
  RootPanel->SetActive(unlocked);
  // An open popup blocks the tap but leaves the button in view. The state is only read here, so it
  // must be refreshed when popups come and go.
  BoosterButton->interactable = unlocked && !PopupManager::PopupIsShown();
  ActiveImage->node().SetActive(unlocked);
  InactiveImage->node().SetActive(unlocked);
  BonusValueText->node().SetActive(unlocked && IsPerforming());
  if (CounterText) CounterText->node().SetActive(unlocked).Parent()->SetActive(unlocked);
  if (unlocked) PopIn(BoosterButton->node());
}

void BonusController::UpdateUI() {
  SwitchBoosterButtonOnOff();
  const bool running = IsPerforming();
  // One of the three pictures is enabled: inactive when idle, additional when running with
  // upgrades, active otherwise. A booster without an additional picture keeps the active one.
  const bool upgradedLook = running && Upgraded() && AdditionalActiveImage && (IsRecycle() || Unlocked());
  InactiveImage->SetEnabled(!running);
  ActiveImage->SetEnabled(running && !upgradedLook);
  if (AdditionalActiveImage) AdditionalActiveImage->SetEnabled(upgradedLook);
  if (running) {
    // Only the colour is set for a running booster, as Update writes its time on every frame.
    ColourCounter();
  } else if (CounterText && !IsRecycle()) {
    CounterText->color = baseCounterTextColor;
    CounterText->SetText(TF::Get("Timer.X2.Zero"));
  }
}

void BonusController::ColourCounter() {
  if (CounterText) CounterText->color = LowCounterPerforming() ? lowCounterTextColor : performCounterTextColor;
}

void BonusController::SwitchBoosterOnOff() {
  // This flips the state and does not set it, so two calls in a row cancel out.
  isActive_ = !isActive_;
  if (CounterText) CounterText->node().SetActive(isActive_);
  BonusValueText->node().SetActive(isActive_);
}

void BonusController::AnimateBonus() {
  ShowRunningHints(true);
  UpdateUI();
  if (IsRecycle()) UIManager::Instance()->ShowBlackMask();
  SetAnimationsRunning(true);
}

void BonusController::ShowRunningHints(bool shown) {
  // The node is switched on before its animator is started, and the animator is rewound when the
  // hint is hidden.
  if (SpecialField) SetRunning(SpecialField->node().SetActive(shown).Get<Animator>(), shown);
  if (SwipeText) SwipeText->node().SetActive(shown);
}

Ref<Animator> BonusController::RunningAnimation() const {
  // An upgraded booster without an extended animation falls back on the plain one.
  return Upgraded() && ExtendedTweenAnimator ? ExtendedTweenAnimator : TweenAnimator;
}

// Both follow the booster, so that an upgrade bought while it runs finds its animation going.
void BonusController::SetAnimationsRunning(bool running) {
  SetRunning(TweenAnimator, running);
  SetRunning(ExtendedTweenAnimator, running);
}

}  // namespace ludrel
