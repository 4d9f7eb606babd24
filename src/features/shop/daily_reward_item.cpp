/*
 * Switches the widgets of one calendar cell between resting, counting down and claimable. No
 * separate state is stored: button->interactable says whether the cell can be claimed, and the
 * active flag of timerObject says whether it is counting. MakeRewarded and SwitchItemOff both end
 * in Rest, which undoes what SwitchItemOn and SwitchTimerOn set up.
 */
#include "features/shop/daily_reward_item.h"

#include <utility>

#include "engine/engine.h"
#include "features/aircraft/plane_bonus_sprite_controller.h"

namespace ludrel {

void DailyRewardItem::MakeRewarded() {
  Rest(true);
  fiftyPercents->SetActive(false);
}

void DailyRewardItem::SwitchItemOff() { Rest(false); }

void DailyRewardItem::Rest(bool claimed) {
  button->interactable = false;
  button->onClick.Clear();
  thisAnimator->SetTrigger("Idle");
  bonusValue->node().SetActive(!claimed);
  checkedMark->SetActive(claimed);
  timerObject->SetActive(false);
  // The two backgrounds may be unset; the other references must be there.
  if (checkedBackground) checkedBackground->SetActive(claimed);
  if (waitingBackground) waitingBackground->node().SetActive(false);
}

void DailyRewardItem::SwitchItemOn(Action handler) {
  button->interactable = true;
  // Cleared first, so that a repeated call cannot leave two handlers and claim twice on one click.
  button->onClick.Clear();
  button->onClick.Add(std::move(handler));
  if (waitingBackground) waitingBackground->node().SetActive(false);
  StartRoutine(PlayActive());
}

Routine DailyRewardItem::PlayActive() {
  co_await EndOfFrame();
  // The cell may have been put to rest while the routine waited, and "Active" must not follow the
  // "Idle" trigger then.
  if (IsItemActive()) thisAnimator->SetTrigger("Active");
}

void DailyRewardItem::SwitchTimerOn() {
  timerObject->SetActive(true);
  if (waitingBackground) waitingBackground->node().SetActive(true);
}

void DailyRewardItem::ShowFiftyPercents() { fiftyPercents->SetActive(true); }

void DailyRewardItem::UpdateWaitingBackground(float amount) {
  if (waitingBackground) waitingBackground->fillAmount = amount;
}

void DailyRewardItem::UpdateTimer(const std::string& text) { timerLabel->SetText(text); }

void DailyRewardItem::ShowDailyRewardsSprite(Sprite sprite, Ref<Node> target) {
  FlyRewardIcon(std::move(sprite), node(), target);
}

bool DailyRewardItem::HasTimer() const { return timerObject->ActiveSelf(); }

bool DailyRewardItem::IsItemActive() const { return button->interactable; }

}  // namespace ludrel
