/// Which of the HUD's buttons show, by mode and by what the player has unlocked.
#include <algorithm>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/shop/special_offers_manager.h"
#include "services/social/facebook_util.h"
#include "services/social/gift_manager.h"
#include "shell/experience_ui.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Below this level UpdateX2Allert leaves the badge as it is.
constexpr int kFirstLevelWithX2Badge = 5;

bool Reached(TutorEvent step) { return PlayerData::Instance()->Reached(step); }

bool InMode(FarmMode mode) { return GameManager::Mode == mode; }

// Decides both which modes go through EnterToolMode and whether LeaveToolMode lifts the mask. A
// mode left out here and not named in UpdateMode ends up behind the black game panel.
bool IsToolMode(FarmMode mode) {
  return mode == FarmMode::Build || mode == FarmMode::Eco || mode == FarmMode::X2 || mode == FarmMode::AddFriendFarmers;
}

// The list may hold empty entries, which are skipped. While this is true, the puzzle and gift
// buttons do not come in.
bool RecycleIsRunning() {
  return std::ranges::any_of(BonusManager::ActiveBonusControllers,
                             [](const auto& booster) { return booster && booster->Type == "Recycle"; });
}

// Either the plot or the tutorial step is enough, but without any rewards in the catalogue the
// button stays locked. The plot may not exist yet, hence the null check.
bool DailyRewardsUnlocked() {
  const IncomeMaker* plot = GameManager::GetIncomeMaker(GameManager::AreaToUnlockDailyRewards);
  return ((plot && plot->Unlocked) || Reached(TutorEvent::Harvest)) && !Bonus::DailyRewards.empty();
}

}  // namespace

// GameManager::Mode must already hold the new mode when this is called; the old one survives only
// in prevMode, which tells what has to be cleaned up.
void UIManager::UpdateMode(FarmMode prevMode) {
  const FarmMode mode = GameManager::Mode;
  if (IsToolMode(mode)) {
    EnterToolMode(mode);
  } else if (mode == FarmMode::Collect) {
    EnterCollectMode(prevMode);
  } else if (mode == FarmMode::Harvest) {
    EnterHarvestMode(prevMode);
  } else if (mode == FarmMode::Recycle) {
    HideAllButtons();
    HideIncreseEco10Button();
    HideX2ForBucksButton();
  } else {
    ShowBlackGamePanel();
  }

  HarvestText->node().SetActive(mode == FarmMode::Harvest);
  if (mode == FarmMode::Collect) {
    Accounting->ShowAccountingAddButton();
  } else {
    Accounting->HideAccountingAddButton();
  }
}

// The storage button, the badge and the clearing of the tool mode come first because they apply
// even while shares are waiting to be paid out.
void UIManager::EnterCollectMode(FarmMode prevMode) {
  StorageButton->Play("HarvestButtonShow");
  UpdateX2Allert();
  LeaveToolMode(prevMode);
  HideIncreseEco10Button();
  HideX2ForBucksButton();

  const PlayerData* player = PlayerData::Instance();
  if (!player->MarketShares.IsZero()) return;  // The rest waits until the harvest has been paid out.
  if (GameManager::CanHarvest()) HarvestButton->Play("HarvestButtonShow");
  RateMeButtonShow();
  ShowDailyRewardsButton();
  ShowQuestsButton();
  BonusManager::Instance()->ShowRecyclePanelButton();
  MainMenu->ShowMainMenuButton();
  if (player->SpecialOffersAvailable) ShowSpecialOffersButton();
  MainMenu->BoxButtonShow();
  ShowPuzzlePopupButton();
}

void UIManager::EnterHarvestMode(FarmMode prevMode) {
  HideAllButtons();
  MainMenu->HideMainMenuButton();
  Experience->Animator->Play("ExperienceUIHide");
  Accounting->Animator->Play("AccountingHide");
  // HideAllButtons may have sent the friends popup away already; SlideOut ignores a second request
  // while the first is running.
  LeaveToolMode(prevMode);
}

// Also runs when one tool mode follows another, and LeaveToolMode is not called then. So each
// tool's own button is shown or hidden here: going from Eco to X2 hides the Eco button, shows the
// X2 one and keeps the mask up.
void UIManager::EnterToolMode(FarmMode mode) {
  HideSideButtons();
  UpdateX2Allert();
  HideGiftButton();
  BonusManager::Instance()->HideRecyclePanelButton();
  ShowBlackMask();

  const bool x2 = mode == FarmMode::X2;
  x2 ? MainMenu->ShowMainMenuButton() : MainMenu->HideMainMenuButton();
  x2 ? ShowX2ForBucksButton() : HideX2ForBucksButton();
  mode == FarmMode::Eco ? ShowIncreseEco10Button() : HideIncreseEco10Button();
  if (mode != FarmMode::AddFriendFarmers) {
    HideFriendFarmersModePopup();
  } else if (GameManager::HasFriendFarmers()) {
    ShowFriendFarmersModePopup();
  }

  const PlayerData* player = PlayerData::Instance();
  // With the drawing area unlocked, the box leaves in every tool mode. Before that, it leaves in
  // modes other than X2 until UnlockArea9 is reached: Build hides it early in the tutorial, and X2
  // keeps it. With no drawings there is nothing to hide.
  const bool boxLeaves = player->UnlockedDrawingArea() || (!x2 && !Reached(TutorEvent::UnlockArea9));
  if (player->DrawingsCount > 0 && boxLeaves) MainMenu->BoxButtonHide();
}

// Looks at the previous mode because the current one has already changed. The mask is lifted only
// if a tool mode had raised it.
void UIManager::LeaveToolMode(FarmMode prevMode) {
  if (IsToolMode(prevMode)) HideBlackMask();
  if (prevMode == FarmMode::AddFriendFarmers) HideFriendFarmersModePopup();
}

// The part shared by HideAllButtons and EnterToolMode. It leaves the mode buttons alone, so the
// player can still switch tools or leave the mode.
void UIManager::HideSideButtons() {
  PlayOnHarvestAndStorage("HarvestButtonHide");
  RateMeButtonHide();
  HideDailyRewardsButton();
  HideQuestsButton();
  HidePuzzlePopupButton();
  if (PlayerData::Instance()->SpecialOffersAvailable) HideSpecialOffersButton();
}

void UIManager::HideAllButtons() {
  HideSideButtons();
  if (GameManager::SocialAvailable()) HideGiftButton();
  if (PlayerData::Instance()->UnlockedDrawingArea() || Reached(TutorEvent::Gain900)) MainMenu->BoxButtonHide();
  PlayOnModeButtons("FBFriendButtonHide", "BuildButtonHide");
  // In recycle mode the panel's button has to stay, although everything else goes.
  if (!InMode(FarmMode::Recycle)) BonusManager::Instance()->HideRecyclePanelButton();
  if (FacebookUtil::IsLogged() && !InMode(FarmMode::AddFriendFarmers) && GameManager::HasFriendFarmers()) {
    HideFriendFarmersModePopup();
  }
}

// Can be called in any mode, because most of the methods it calls check for themselves: the rate,
// rewards and quests buttons, for instance, appear only in collect mode. The special offers button
// has no such check, so it is tested here.
void UIManager::ShowAllButtons() {
  if (PlayerData::Instance()->SpecialOffersAvailable) ShowSpecialOffersButton();
  if (GameManager::SocialAvailable()) UpdateGifts();
  MainMenu->BoxButtonShow();
  RateMeButtonShow();
  ShowQuestsButton();
  ShowDailyRewardsButton();
  PlayOnHarvestAndStorage("HarvestButtonShow");
  ShowModsButton();
  ShowPuzzlePopupButton();
  BonusManager::Instance()->ShowRecyclePanelButton();
  if (FacebookUtil::IsLogged() && InMode(FarmMode::AddFriendFarmers)) ShowFriendFarmersModePopup();
}

void UIManager::ShowModsButton() { PlayOnModeButtons("FBFriendButtonShow", "BuildButtonShow"); }

void UIManager::HideAllUI() {
  HideAllButtons();
  Experience->Animator->Play("ExperienceUIHide");
  MainMenu->HideMainMenuButton();
}

void UIManager::ShowAllUI() {
  ShowAllButtons();
  Experience->Animator->Play("ExperienceUIShow");
  MainMenu->ShowMainMenuButton();
}

// The harvest button is animated only when a harvest is possible; the storage button always
// follows. Both animators must know the state by the same name.
void UIManager::PlayOnHarvestAndStorage(const char* state) {
  if (GameManager::CanHarvest()) HarvestButton->Play(state);
  StorageButton->Play(state);
}

// A button whose mode is not available yet gets no animation, so showing the set cannot reveal it.
// The friends button has states with names of its own.
void UIManager::PlayOnModeButtons(const char* friendsState, const char* state) {
  if (GameManager::FBAvailable()) FacebookButtonAnimator->Play(friendsState);
  if (GameManager::CanEco()) EcoButtonAnimator->Play(state);
  if (GameManager::CanBuild()) BuildButtonAnimator->Play(state);
  if (GameManager::CanX2()) X2ButtonAnimator->Play(state);
}

void UIManager::SlideIn(Ref<Animator> view, const char* state) {
  // Taking the view out of the list is what calls off a pending SlideOut. A view that was leaving
  // must play its show state again even though it is still active; one that is simply visible is
  // left alone, so its animation does not restart.
  const bool wasLeaving = std::erase(leaving_, view) > 0;
  if (view->node().ActiveInHierarchy() && !wasLeaving) return;
  view->node().SetActive(true);
  view->Play(state);
}

// The view is passed by value because the coroutine outlives the call. The state is kept as a bare
// pointer, so it must be a literal or live as long.
Routine UIManager::SlideOut(Ref<Animator> view, const char* state) {
  // A hidden view has nothing to play, and one already leaving must not start its animation again.
  if (!view->node().ActiveInHierarchy() || std::ranges::count(leaving_, view) > 0) co_return;
  leaving_.push_back(view);
  view->Play(state);
  // The animator enters the new state only when it updates, so reading the length at once could
  // give that of the previous clip.
  co_await EndOfFrame();
  co_await Seconds(view->CurrentLength());
  // If SlideIn took the view back during the wait, nothing is erased here and the view stays
  // active.
  if (std::erase(leaving_, view) > 0) view->node().SetActive(false);
}

void UIManager::RateMeButtonShow() {
  Log("RateMeButtonShow");
  if (GameManager::CanRate() && InMode(FarmMode::Collect)) SlideIn(RateMeButtonAnimator, "RateButtonShow");
}

// Goes at once, without an animation, and so never enters the leaving list.
void UIManager::RateMeButtonHide() { RateMeButtonAnimator->node().SetActive(false); }

void UIManager::ShowDailyRewardsButton() {
  if (InMode(FarmMode::Collect) && DailyRewardsUnlocked())
    SlideIn(DailyRewardsButtonAnimator, "DailyRewardsButtonShow");
}

void UIManager::HideDailyRewardsButton() {
  if (DailyRewardsUnlocked()) StartRoutine(SlideOut(DailyRewardsButtonAnimator, "DailyRewardsButtonHide"));
}

void UIManager::ShowQuestsButton() {
  if (InMode(FarmMode::Collect) && Reached(TutorEvent::Eco50)) SlideIn(QuestsButtonAnimator, "QuestsButtonShow");
}

void UIManager::HideQuestsButton() {
  if (Reached(TutorEvent::Eco50)) StartRoutine(SlideOut(QuestsButtonAnimator, "QuestsButtonHide"));
}

// Does not check whether offers are available; the callers test SpecialOffersAvailable first.
void UIManager::ShowSpecialOffersButton() {
  SpecialOffersButton->Play("SpecialOffersButton_Show");
  SpecialOffersManager::Instance()->EnableSpecialOfferTimer();
}

void UIManager::HideSpecialOffersButton() { SpecialOffersButton->Play("SpecialOffersButton_Hide"); }

void UIManager::ShowPuzzlePopupButton() {
  if (CanPuzzleManagerShow() && !RecycleIsRunning()) PuzzlePopupButton->Play("HarvestButtonShow");
}

// Does not ask about recycling, unlike the show, so a button that was visible before recycling
// began can still be sent away.
void UIManager::HidePuzzlePopupButton() {
  if (CanPuzzleManagerShow()) PuzzlePopupButton->Play("HarvestButtonHide");
}

void UIManager::ShowGiftButton() {
  if (!GameManager::SocialAvailable() && !Reached(TutorEvent::Recycle)) return;
  if (giftButtonShown || !InMode(FarmMode::AddFriendFarmers) || RecycleIsRunning()) return;
  // The flag is set when the animation ends, and before UpdateGifts runs. UpdateGifts may call
  // back into this method, and the flag then stops it from starting the animation again.
  GameManager::Instance()->InvokeAfterAnim(GiftButton, "GiftButtonShow", {this, [this] {
                                                                            giftButtonShown = true;
                                                                            UpdateGifts();
                                                                          }});
}

void UIManager::HideGiftButton() {
  if (std::exchange(giftButtonShown, false)) GiftButton->Play("GiftButtonHide");
}

void UIManager::UpdateGifts() {
  const size_t gifts = PlayerData::Instance()->ReceivedGifts.size();
  GiftButtonCounter->SetText(std::to_string(gifts));
  // The counter is kept up to date for everyone, but the button's state is left alone until this
  // tutorial step.
  if (!Reached(TutorEvent::Recycle)) return;

  GiftManager::Instance()->UpdateGiftStatus(true);
  const bool covered = PopupManager::PopupIsShown() || MainMenuManager::IsActive;
  // Waiting gifts get the eye-catching state, such as 2 gifts in friends mode with nothing on top.
  // Otherwise the button leaves if it is covered or social features are unavailable, and in the
  // remaining cases ShowGiftButton applies its own checks. In collect mode, for example, those
  // checks refuse.
  if (gifts > 0 && FacebookUtil::IsLogged() && !covered && InMode(FarmMode::AddFriendFarmers)) {
    giftButtonShown = true;
    GiftButton->Play("GiftButtonPresent");
  } else if (!GameManager::SocialAvailable() || covered) {
    HideGiftButton();
  } else {
    ShowGiftButton();
  }
}

// The flag and not the node decides whether anything happens. It starts as false, so the node must
// start inactive, and switching it elsewhere would put the two out of step.
void UIManager::ShowIncreseEco10Button() {
  if (!std::exchange(isIncreseEcoButtonShow, true)) IncreaseEco10Button->node().SetActive(true);
}

void UIManager::HideIncreseEco10Button() {
  if (std::exchange(isIncreseEcoButtonShow, false)) IncreaseEco10Button->node().SetActive(false);
}

void UIManager::ShowX2ForBucksButton() {
  // The texts are filled in only as the button appears; while it is visible, a changed price or
  // duration does not show.
  if (X2ForBucksButton->node().ActiveInHierarchy()) return;
  const auto boosters = BonusManager::Instance();
  // The time is kept in seconds: 7200 reads as 2 hours.
  const float hours = boosters->InitialForBucksBonusTime() / 3600;
  X2ForBuckDescription->SetText(Format(TF::Get("DoubleIncomeForMoneyButtonText"), hours));
  X2ForBucksValue->SetText(std::to_string(boosters->BuksValueForAllx2()));
  X2ForBucksButton->node().SetActive(true);
}

void UIManager::HideX2ForBucksButton() { X2ForBucksButton->node().SetActive(false); }

// One reason is enough: being in the mode, having friend farmers, or a pay day counter that is
// still above zero.
void UIManager::ShowFriendFarmersModePopup() {
  if (InMode(FarmMode::AddFriendFarmers) || GameManager::HasFriendFarmers() ||
      PlayerData::Instance()->PayDayCounter > 0) {
    SlideIn(AddFriendFarmersModePopup, "ShowAddFriendFarmersModePopup");
  }
}

void UIManager::HideFriendFarmersModePopup() {
  StartRoutine(SlideOut(AddFriendFarmersModePopup, "HideAddFriendFarmersModePopup"));
}

void UIManager::ShowDailyRewardsAlert() { dailyRewardsAlert->SetActive(true); }

void UIManager::HideDailyRewardsAlert() { dailyRewardsAlert->SetActive(false); }

void UIManager::ShowQuestsAlert() { questsAlert->SetActive(true); }

void UIManager::HideQuestsAlert() { questsAlert->SetActive(false); }

void UIManager::UpdateX2Allert() {
  if (PlayerData::Instance()->CurrentLevel() < kFirstLevelWithX2Badge) return;
  // The badge invites the player to start a booster, so it shows only while none is active.
  x2Allert->SetActive(BonusManager::ActiveBonusControllers.empty());
}

}  // namespace ludrel
