/// The heads-up display: which buttons show in which mode, their badges, the masks, the toasts and the lock on input.
/// It keeps no saved data; every decision is read from the player state and the game controller.
#pragma once

#include <string>
#include <vector>

#include "core/farm_mode.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class BonusPopup;
class ExperienceUI;
class MainMenuManager;
class NewLevelControl;
class ProfitUI;
class TutorialManager;

class UIManager : public Component, public Singleton<UIManager> {
 public:
  static constexpr float kHiddenMaskScale = 1.2f;

  /// Every button of the game, active or not, as of the end of loading.
  static inline std::vector<Ref<Button>> AllButtons;

  Ref<ProfitUI> Accounting;
  Ref<ExperienceUI> Experience;
  Ref<ludrel::NewLevelControl> NewLevelControl;

  Ref<Animator> HarvestButton, StorageButton;
  Ref<Text> HarvestText, WaitText;

  Ref<Button> BuildButton, EcoButton, X2Button, FacebookButton;
  Ref<Animator> BuildButtonAnimator, EcoButtonAnimator, X2ButtonAnimator, FacebookButtonAnimator;

  Ref<Animator> RateMeButtonAnimator, DailyRewardsButtonAnimator, QuestsButtonAnimator;
  Ref<Animator> SpecialOffersButton, GiftButton, PuzzlePopupButton;
  Ref<Text> GiftButtonCounter;
  Ref<Node> x2Allert, dailyRewardsAlert, questsAlert;

  Ref<Button> IncreaseEco10Button, X2ForBucksButton;
  Ref<Text> X2ForBuckDescription, X2ForBucksValue;
  Ref<Animator> AddFriendFarmersModePopup;
  Ref<Text> PayDayCounterFarmerMode;

  Ref<Node> BlackMask, BlackGamePanel, LoadingObject;

  std::vector<Ref<BonusPopup>> BonusPopups, ShoeboxPopups;
  /// Where the box of a found drawing appears, and where it flies.
  Ref<Node> DrawingFound, DrawingGoal;

  Ref<MainMenuManager> MainMenu;
  Ref<Node> MainMenuChild;
  Ref<TutorialManager> Tutorial;
  Ref<Text> SessionEarnings, Rank;

  static bool CanPuzzleManagerShow();
  static bool NeedToIntroduceStorage();
  static Sprite StopBuildIndicationSprite();

  /// The lock does not nest: the last call wins.
  static void EnableInput();
  static void DisableInput();

  // Sets of buttons.
  void UpdateMode(FarmMode prevMode);
  void HideAllButtons();
  void ShowAllButtons();
  void ShowModsButton();
  void HideAllUI();
  void ShowAllUI();

  // Single buttons and badges. Each shows only what the player has unlocked and the mode allows.
  void RateMeButtonShow();
  void RateMeButtonHide();
  void ShowDailyRewardsButton();
  void HideDailyRewardsButton();
  void ShowQuestsButton();
  void HideQuestsButton();
  void ShowSpecialOffersButton();
  void HideSpecialOffersButton();
  void ShowPuzzlePopupButton();
  void HidePuzzlePopupButton();
  void ShowGiftButton();
  void HideGiftButton();
  void UpdateGifts();
  void ShowIncreseEco10Button();
  void HideIncreseEco10Button();
  void ShowX2ForBucksButton();
  void HideX2ForBucksButton();
  void ShowFriendFarmersModePopup();
  void HideFriendFarmersModePopup();
  void ShowDailyRewardsAlert();
  void HideDailyRewardsAlert();
  void ShowQuestsAlert();
  void HideQuestsAlert();
  void UpdateX2Allert();

  // Overlays.
  void ShowBlackMask();
  void HideBlackMask();
  void ShowBlackGamePanel();
  void HideBlackGamePanel();
  void StartLoading(bool withBlackPanel);
  void StopLoading();

  // Counters and level.
  void UpdateIncome();
  void CatchGainedCoin(Ref<Image> flyingCoin);
  void UpdateLevel(const std::string& title);
  void UpdateXp();
  void ShowRank();

  // Toasts. An angle of 180 turns the thumb down; a negative number takes the first toast that is free.
  void ShowBonusPopup(const std::string& formatingDescription, const std::string& formatingValue, float angle,
                      int concretePopupNumber);
  void ShowBonusPopup(const std::string& description, float angle, int concretePopupNumber);
  void ShowBonusPopup(const std::string& description, int concretePopupNumber = -1);
  void ShowDrawingFound(int area);

  // Openers.
  void ShowIncreseEco();
  void ShowDailyRewardsPopup();
  void ShowQuestsPopup();
  void ShowSharesPopup();
  void ShowPuzzleInfo();
  void ShowPlaneBonusPopup();
  void ShowLudrelStoragePopup();
  void UpdateCardMenu();

  void OnCreate() override;
  void Start() override;

 private:
  void EnterCollectMode(FarmMode prevMode);
  void EnterHarvestMode(FarmMode prevMode);
  /// Build, Eco, X2 and AddFriendFarmers: the modes that darken the farm.
  void EnterToolMode(FarmMode mode);
  void LeaveToolMode(FarmMode prevMode);
  void HideSideButtons();
  void PlayOnHarvestAndStorage(const char* state);
  void PlayOnModeButtons(const char* friendsState, const char* state);
  void SlideIn(Ref<Animator> view, const char* state);
  Routine SlideOut(Ref<Animator> view, const char* state);
  Ref<BonusPopup> ChooseToast(int concretePopupNumber) const;
  void ShowLevelNumber();
  static void CollectButtons();
  Routine FinishStart();

  bool isIncreseEcoButtonShow = false;
  bool giftButtonShown = false;
  /// Buttons whose hide animation is running; a show takes its button out, which calls off the deactivation.
  std::vector<Ref<Animator>> leaving_;
};

}  // namespace ludrel
