/*
 * Declares one calendar cell as a set of scene references plus the calls that change its look; the
 * references are public because the calendar writes the label, picture and amount into them
 * directly.
 */
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

/// One day of the reward calendar: open, waiting, claimable or claimed.
class DailyRewardItem : public Component {
 public:
  void MakeRewarded();
  void SwitchItemOn(Action handler);
  void SwitchItemOff();
  void SwitchTimerOn();
  void ShowFiftyPercents();
  void UpdateWaitingBackground(float amount);
  void UpdateTimer(const std::string& text);
  void ShowDailyRewardsSprite(Sprite sprite, Ref<Node> target);

  // Reads the active state of timerObject, which Rest turns off.
  bool HasTimer() const;
  bool IsItemActive() const;

  Ref<Text> dayLabel;
  Ref<Image> bonusImage;
  Ref<Text> bonusValue;
  Ref<Text> timerLabel;
  Ref<Node> timerObject;
  // This and waitingBackground are optional and are checked before use.
  Ref<Node> checkedBackground;
  Ref<Image> waitingBackground;
  Ref<Node> checkedMark;
  Ref<Button> button;
  Ref<Node> fiftyPercents;
  Ref<Animator> thisAnimator;

 private:
  void Rest(bool claimed);
  Routine PlayActive();
};

}  // namespace ludrel
