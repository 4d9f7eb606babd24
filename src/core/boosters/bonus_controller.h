#pragma once

#include <string>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/scene/component.h"
#include "shell/popups/popup_type.h"

namespace ludrel {

class Bonus;

/// A timed income multiplier with its button: the Recycle booster, or the booster of one plot. The kinds differ only in
/// how the scene sets them up. The remaining time lives in the player's state, under the booster's name.
class BonusController : public Component {
 public:
  /// The one looping state of TweenAnimator, ExtendedTweenAnimator and the animator on SpecialField.
  static constexpr const char* kRunningState = "Running";

  /// The product of the values of the running boosters that cover an area.
  static float GetBonusObjectsMultiplier(int area);

  std::string Type;
  BoosterBonusType boosterType = BoosterBonusType::Recycle;
  bool ResetOnLostFocus = false;
  bool UpdateWhilePopup = true;
  bool LookupEarnings = false;
  bool ShowPopupOnOver = false;
  PopupType ShowPopupTypeOnOver{};

  Ref<Node> RootPanel;
  Ref<Button> BoosterButton;
  Ref<Image> InactiveImage;
  Ref<Image> DisableImage;
  Ref<Image> ActiveImage;
  Ref<Image> AdditionalActiveImage;
  Ref<Animator> TweenAnimator;
  Ref<Animator> ExtendedTweenAnimator;
  Ref<Text> CounterText;
  Ref<Text> BonusValueText;
  Ref<Text> SpecialField;
  Ref<Text> SwipeText;
  Color performCounterTextColor;
  Color lowCounterTextColor;
  Color baseCounterTextColor;
  Color performBonusTextColor;
  Color notPerformBonusTextColor;
  Color disableBonusTextColor;

  // The parts of the HUD that make way while the booster runs.
  bool ResolveUIOnStart = true;
  bool ResolveUIOnStop = true;
  bool HideAccounting = true;
  bool HideExperience = true;
  bool HideTutorial = false;
  bool HidePlantButton = false;
  bool HideX2Button = false;
  bool HideFriendsButton = false;
  bool HideHarvestButton = false;
  bool HideStorageButton = false;
  bool HideMenuButton = false;
  bool HideSpecialOffers = false;
  bool DelayTutorial = false;
  bool HideEcoButton = false;
  bool HideGiftButton = true;
  bool HideDrawButton = false;
  bool HidePuzzlePopupButton = false;

  /// The product of the upgrades bought for this booster.
  float AdditionalMultiplier = 1;

  BoosterBonusType BoosterType() const { return boosterType; }
  /// The name of the booster's kind, which keys its entries in the player's state.
  std::string BoosterName() const;
  bool IsRecycle() const { return boosterType == BoosterBonusType::Recycle; }
  const ludrel::Bonus& Bonus() const;
  /// What the booster multiplies income by: its bonus's value times AdditionalMultiplier.
  float BoosterValue() const;
  bool Covers(int area) const;
  bool IsActive() const { return isActive_; }
  bool Unlocked() const;

  float InitialBonusTime() const;
  float BonusTimeCounter() const;
  void SetBonusTimeCounter(float seconds);
  float BonusTimeNotifierCounter() const;
  void SetBonusTimeNotifierCounter(float seconds);
  RollingNumber Earnings() const;
  void SetEarnings(const RollingNumber& earnings);
  bool IsPerforming() const { return BonusTimeCounter() > 0; }
  bool LowCounterPerforming() const;
  bool CounterHMFormat() const;
  bool CounterDHMFormat() const;
  std::string TimeLeft() const;

  /// Starts the booster, or lengthens it. `isForAll` marks the purchase of all boosters at once, which has a popup of
  /// its own; a time of 0 means the booster's own duration.
  void Perform(bool isForAll, float initialForBucksBonusTime);
  void AddBonusTime(bool isForAll, float initialForBucksBonusTime);
  /// No popup is shown `fromStart`, that is while the game is starting up.
  void StopPerforming(bool fromStart);
  void SkipTime(float seconds, bool fromStart);
  void OnClick();

  void RefreshMultiplier();
  void UpdateUI();
  void SwitchBoosterButtonOnOff();
  void SwitchBoosterOnOff();
  void AnimateBonus();
  void ResolveUISetting(bool perform);

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void GrantTime(float seconds);
  bool InRunningSet() const;
  void JoinRunningSet();
  /// Takes on the look and the effects of a running booster.
  void Resume();
  void ShowValuePopup(PopupType type) const;

  bool Upgraded() const { return AdditionalMultiplier > 1; }
  void RefreshValueLabel();
  Color IdleValueColor() const;
  void ColourCounter();
  void ShowRunningHints(bool shown);
  Ref<Animator> RunningAnimation() const;
  void SetAnimationsRunning(bool running);
  void ResolveTutorial(bool perform);

  bool isActive_ = false;
  bool performFlag = false;
  mutable const ludrel::Bonus* mainBonus = nullptr;
};

}  // namespace ludrel
