#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "shell/popups/popup_type.h"
#include "shell/popups/popup_values.h"

namespace ludrel {

struct RollingNumber;

/// The root of every popup panel. It registers the panel with the popup manager, shows and hides it, keeps parts of
/// the HUD out of its way, and gives it the texts and button actions of its `PopupType`.
class FarmPopup : public Component {
 public:
  /// Plays "ShowPopup" and "HidePopup"; the harvest payout also "PostHarvestHide" and "Wait".
  Ref<Animator> animator;
  ludrel::PopupType PopupType = ludrel::PopupType::NoPopup;
  Ref<Text> BonusValue;
  Ref<Text> NumberValue;
  Ref<Text> CounterValue;
  Ref<Image> ImageOnPopup;
  Ref<Text> Description;
  /// True from the start of `Show` to the end of the hide animation.
  bool IsActive = false;

  // What is put away while the popup is shown.
  bool HideBuildButton = false;
  bool HideX2Button = false;
  bool HideFriendsButton = false;
  bool HideHarvestButton = false;
  bool HideStorageButton = false;
  bool HideBonusPanel = true;
  bool HideMenuButton = false;
  bool HideAccounting = false;
  bool HideExperience = false;
  bool HideTutorial = false;
  bool HideIncomeMakers = true;
  bool HideSpecialOffers = false;
  bool HideDrawButton = true;
  bool HideGiftButton = true;
  bool HideEcoButton = true;
  bool HidePuzzlePopupButton = true;
  bool HideFriendWorkersPopup = true;
  bool HideRateButton = true;
  bool HideDailyRewardsButton = true;
  bool HideQuestsButton = true;

  /// Where the shared close button goes while this popup is in front.
  Vec2 CloseButtonPlace;
  Ref<Node> PulseButton;
  Ref<Toggle> ToggleField;
  bool counterFinished = false;
  /// What a button will act on. Cleared once the popup has hidden.
  PopupValue tempObject;
  bool postAppearCoroutineActive = false;

  void OnCreate() override;
  void Update() override;

  virtual void Init(const PopupValues& /*values*/) {}
  /// A touch outside, for the popups that have a close of their own.
  virtual void OnCloseClick() {}
  virtual void Show(const PopupValues& values);
  /// The main button.
  virtual void OnClick();
  virtual void PostAppear(const PopupValues& values);
  /// Runs `callback` after the hide animation.
  virtual void Hide(Action callback);

  /// Fills the texts from `values` and the state of the game.
  void UpdatePopup(const PopupValues& values);
  /// The second button.
  void OnAdditionalClick();
  /// With `show` true (the popup is being shown) hides the HUD elements that the flags name; with false restores them.
  void ResolveUISetting(bool show);
  void SoundOnShow();
  void SwitchInteractablePopupButtons(bool isOn);
  void SetImageOnPopup(Sprite sprite);
  void InitPopupToggle();
  void ToggleOnOff();
  /// True during the hide animation, when further closes are ignored.
  bool IsHiding() const { return hiding_; }

  // Animation events.
  void FieldShow();
  void GrawTree();
  void BuildHouse();
  void FarmerSound();
  void DaugterSound();
  void ButtonSound();

 private:
  Routine Register();
  void FinishHide(const Action& callback);
  void BeforeHide();
  Routine CountUpDoubling(RollingNumber start);
  Routine PayOutShares(RollingNumber won);

  bool hiding_ = false;
};

}  // namespace ludrel
