/// Leads a new player through the tutorial's steps with a goal panel, coin gifts and a pointing finger.
#pragma once

#include "data/rolling_number.h"
#include "engine/scene/component.h"
#include "features/tutorial/tutor_event.h"

namespace ludrel {

class BuyItemController;

/// What became of the video that a booster step offers.
enum class TutorAdEvent { WasntReached, UserSkippedAd, UserWatchedAd, AlreadyRegistered };

class TutorialManager : public Component, public Singleton<TutorialManager> {
 public:
  static bool finishedTutorial();
  static TutorEvent currentTutorialEvent();
  static bool IsBuyStepActive();

  void OnCreate() override;

  /// Records the current step when its goal is met; `force` brings the goal about.
  void TryFinishTutorStep(bool force);
  void SetupCurrentEvent();
  void ShowTutorial(Action postAction = {});
  void HideTutorial(bool isFingerHide, bool hideAndFinish);

  void InitBonuses();
  /// Offers the current step's coin gift, unless it has been taken.
  void CheckTutorialBonus();

  void DisableFinger();
  /// Registers a tap on the finger's target.
  void SwitchFinger();
  /// Hides the finger while something covers it, and brings it back afterwards.
  void SwitchFingerHide(bool hide);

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

  /// The shop slots and their buttons that the buying steps point at.
  Ref<BuyItemController> AutoProgress1, BuyDrawWithCoin;
  Ref<Node> AutoprogressButton, All3xButton, BuyDrawButton;
};

}  // namespace ludrel
