/// Leads a new player through the tutorial's steps with a goal panel, coin gifts and a pointing finger. A step is set
/// up, is open once its panel has appeared, and is recorded in the player's state when a check finds its goal met.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "features/tutorial/tutor_event.h"

namespace ludrel {

class BuyItemController;

/// What became of the video that a booster step offers.
enum class TutorAdEvent { WasntReached, UserSkippedAd, UserWatchedAd, AlreadyRegistered };

class TutorialManager : public Component, public Singleton<TutorialManager> {
 public:
  // Steps (tutorial_manager.cpp).

  static bool finishedTutorial();
  static TutorEvent currentTutorialEvent();
  static bool IsBuyStepActive();

  void OnCreate() override;
  void Start() override;
  void Update() override;

  /// False between the completion of a step and the arrival of the next one's panel.
  bool StepIsOpen() const { return isTutorialEventEnd; }
  /// Records the current step when its goal is met; `force` brings the goal about.
  void TryFinishTutorStep(bool force);

  void InitBonuses();
  /// Offers the current step's coin gift, unless it has been taken.
  void CheckTutorialBonus();

  // The goal panel (tutorial_manager_panel.cpp).

  void SetupCurrentEvent();
  /// `postAction` runs once the panel is shown, and never if it is on its way out.
  void ShowTutorial(Action postAction = {});
  void HideTutorial(bool isFingerHide, bool hideAndFinish);
  void TutorialEndSound();

  // The finger (tutorial_manager_finger.cpp).

  void PointFinger(Ref<Node> target);
  void EnableFinger(bool force);
  void DisableFinger();
  /// Registers a tap on the finger's target.
  void SwitchFinger();
  /// Hides the finger while something covers it, and brings it back afterwards.
  void SwitchFingerHide(bool hide);
  bool FingerEnabled() const { return fingerEnabled; }
  /// Null while the step has nothing to point at.
  Ref<Node> FingerTarget() const { return activeObject; }

  // Where it points (tutorial_manager_targets.cpp). Each of these follows the button or screen it is named after.

  void UpdateBuildMode(bool switchFingerAtStart);
  void UpdateX2Mode(bool switchFingerAtStart);
  void UpdateEcoMode(bool switchFingerAtStart);
  void UpdateAddFriends(bool switchFingerAtStart, bool hideTutorial);
  void UpdateMainMenu(bool coinMenu);
  void UpdateRecycleAppearance(bool appeared);
  void UpdateUnlockArea();
  void UpdatePuzzleMenu();

  ludrel::TutorAdEvent TutorAdEvent = ludrel::TutorAdEvent::AlreadyRegistered;
  /// Boxes opened during OpenDraw4; during BuyDraw, the coin box's price when the step began.
  RollingNumber startTutorialDrawCount;
  /// The panel is appearing or leaving.
  bool AnimationIsPlayed = false;

  Ref<Node> TutorGoalObject;
  Ref<Text> TutorHeaderText, TutorText;
  Ref<Image> TutorImage;
  /// By step number.
  std::vector<Sprite> tutorialSpriteList;
  Ref<Node> BuildButtonRays;

  /// The root is moved and turned onto the target; the panel under it carries the finger's animator.
  Ref<Node> FingerRoot, FingerPanel;
  Ref<Node> Recycle;
  /// The shop slots and their buttons that the buying steps point at.
  Ref<BuyItemController> AutoProgress1, BuyDrawWithCoin;
  Ref<Node> AutoprogressButton, All3xButton, BuyDrawButton;

 private:
  static constexpr float switchDelay = 0.8f;
  static constexpr float pointerDelay = 0.7f;

  /// A step that has the player buy an item in the shop.
  struct BuyStep {
    TutorEvent step;
    Ref<Node> button, page;
    const char* layer;
  };

  static Ref<Node> Area1(), Area2();
  static Ref<Node> BuildButton(), EcoButton(), X2Button(), HarvestButton(), AllX2ForBucksButton(), AddFriendsButton();
  static Ref<Node> MainMenuButton(), CoinMenuButton(), SharesMenuButton(), ShoeBoxMenuButton();
  static Ref<Node> DrawButton(), PuzzleButton(), OrderButton(), OrderViewButton();
  /// The shop's button once the player has the price of the first drawing box; else null.
  static Ref<Node> WayToFirstBox();

  void Later(float seconds, std::function<void()> action, std::function<bool()> gate = {});

  bool GoalIsMet(TutorEvent step) const;
  bool BoosterRuns(BoosterBonusType type) const;
  RollingNumber BoxPrice() const;
  void OnGoalMet(TutorEvent step);
  void Complete(TutorEvent step);

  void ShowGoal(TutorEvent step);
  void ChooseFirstTarget(TutorEvent step);
  void PreTutorStep(TutorEvent step);
  void PostTutorStep(TutorEvent step);
  void ShowRaysLater(bool shown);

  static bool PopupHidesFinger();
  void PointLater(float seconds = pointerDelay);
  void HideFingerLater();
  void CountDownTaps();
  std::vector<BuyStep> BuySteps() const;
  void UpdateFingerRay();
  void AddColliders();
  void DeleteColliders();

  /// Takes the target, and points at it after a pause. With `tap`, the finger leaves meanwhile.
  void Aim(Ref<Node> target, bool tap);
  void AimIfNew(Ref<Node> target, bool tap);
  /// Takes the target, and leaves the pointing to the end of the tap countdown.
  void AimAfterTap(Ref<Node> target);
  void DropTarget();
  /// The ways to a step's goal from a mode whose `modeButton` leads back to the farm.
  void LeadToEco(Ref<Node> modeButton, bool tap);
  void LeadToHarvest(bool inMode, Ref<Node> modeButton, bool tap);
  void LeadToAutoProgress();
  void LeadToSharesUpgrade();
  void LeadToBox();

  Ref<Animator> tutorAnimator, fingerAnimator;
  std::map<TutorEvent, RollingNumber> tutorBonusesDictionary;
  /// The current step is open, and may complete.
  bool isTutorialEventEnd = true;
  /// The set-up of the next step, which waits for the panel to come to rest.
  Action setupEvent;
  bool isTutorialShow = false;

  Ref<Node> activeObject;
  /// A target has been pointed at since the last step was completed.
  bool showFinger = false;
  bool fingerEnabled = false;
  int clickSwitchCount = 0;
  float currentSwitchDelay = 0;
  TutorEvent currentSwitchEvent = TutorEvent::Gain15;
};

}  // namespace ludrel
