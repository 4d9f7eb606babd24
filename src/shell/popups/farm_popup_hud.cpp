// The parts of the HUD that make way for a popup.

#include <algorithm>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/social/facebook_util.h"
#include "shell/experience_ui.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// Whether `popup` has the flag and is the only active one to have it, so that the element is its to move.
bool Owns(const FarmPopup& popup, bool FarmPopup::*flag) {
  // Keeps stacked popups from moving an element twice. If A hides a button and B with the same
  // flag opens over it, B does not own the button and plays nothing. If A closes first, B still
  // holds the button hidden; when B closes as the last one, it owns the button and brings it back.
  // The popup itself is left out of the search, since it is still active while it hides.
  return popup.*flag && std::ranges::none_of(PopupManager::Popups, [&](const Ref<FarmPopup>& other) {
           return other && other.get() != &popup && other->IsActive && (*other).*flag;
         });
}

// Hiding is immediate, but the return waits and goes through `UpdateGifts`, which brings the gifts
// up to date instead of simply showing the button.
void ResolveGiftButton(bool hide) {
  const Ref<UIManager> ui = UIManager::Instance();
  if (hide) return ui->HideGiftButton();
  GameManager::Instance()->InvokeWithDelay({ui, [ui] { ui->UpdateGifts(); }}, GameManager::wait06Second);
}

void ResolveAnimatedParts(const FarmPopup& popup, bool hide) {
  const UIManager& ui = *UIManager::Instance();
  // Builds the animation name from `state` and the direction: "Accounting" becomes
  // "AccountingHide" or "AccountingShow". An element the game does not currently offer is left
  // alone both ways, so closing a popup cannot reveal it.
  const auto play = [&](bool FarmPopup::*flag, bool available, Ref<Animator> animator, const std::string& state) {
    if (available && Owns(popup, flag)) animator->Play(state + (hide ? "Hide" : "Show"));
  };
  play(&FarmPopup::HideAccounting, true, ui.Accounting->Animator, "Accounting");
  play(&FarmPopup::HideBuildButton, GameManager::CanBuild(), ui.BuildButtonAnimator, "BuildButton");
  // The x2 and eco buttons have animators of their own but use the same state names as the build
  // button.
  play(&FarmPopup::HideX2Button, GameManager::CanX2(), ui.X2ButtonAnimator, "BuildButton");
  play(&FarmPopup::HideEcoButton, GameManager::CanEco(), ui.EcoButtonAnimator, "BuildButton");
  play(&FarmPopup::HideFriendsButton, GameManager::FBAvailable(), ui.FacebookButtonAnimator, "FBFriendButton");
  play(&FarmPopup::HideExperience, true, ui.Experience->Animator, "ExperienceUI");
  play(&FarmPopup::HideHarvestButton, GameManager::CanHarvest(), ui.HarvestButton, "HarvestButton");
  // Plays the harvest button's states on its own animator, and follows the flag alone, without the
  // ownership test.
  if (popup.HideStorageButton) ui.StorageButton->Play(hide ? "HarvestButtonHide" : "HarvestButtonShow");
}

void ResolveSideButtons(const FarmPopup& popup, bool hide) {
  UIManager& ui = *UIManager::Instance();
  MainMenuManager& menu = *MainMenuManager::Instance();
  BonusManager& boosters = *BonusManager::Instance();
  // For the elements tested by flag alone, another active popup makes no difference. Those that go
  // through `Owns` wait for the last popup that hides them.
  if (popup.HideRateButton) hide ? ui.RateMeButtonHide() : ui.RateMeButtonShow();
  if (popup.HideDailyRewardsButton) hide ? ui.HideDailyRewardsButton() : ui.ShowDailyRewardsButton();
  if (popup.HideQuestsButton) hide ? ui.HideQuestsButton() : ui.ShowQuestsButton();
  if (popup.HideDrawButton) hide ? menu.BoxButtonHide() : menu.BoxButtonShow();
  if (popup.HideTutorial) TutorialManager::Instance()->SwitchFingerHide(hide);
  if (MainMenuManager::CanBeShown() && Owns(popup, &FarmPopup::HideMenuButton)) {
    hide ? menu.HideMainMenuButton() : menu.ShowMainMenuButton();
  }
  if (Owns(popup, &FarmPopup::HideBonusPanel)) {
    hide ? boosters.HideRecyclePanelButton() : boosters.ShowRecyclePanelButton();
  }
  if (PlayerData::Instance()->SpecialOffersAvailable && Owns(popup, &FarmPopup::HideSpecialOffers)) {
    hide ? ui.HideSpecialOffersButton() : ui.ShowSpecialOffersButton();
  }
  if (popup.HideGiftButton) ResolveGiftButton(hide);
  if (popup.HidePuzzlePopupButton) hide ? ui.HidePuzzlePopupButton() : ui.ShowPuzzlePopupButton();
}

void ResolveFriendFarmersMode(const FarmPopup& popup, bool hide) {
  if (Owns(popup, &FarmPopup::HideTutorial)) TutorialManager::Instance()->SwitchFingerHide(hide);
  if (popup.HideGiftButton) ResolveGiftButton(hide);
  if (!popup.HideFriendWorkersPopup || !FacebookUtil::IsLogged()) return;
  // The friend farmers popup returns only while the pay day counter is running. If it reached zero
  // behind this popup, closing takes the other branch and the panel stays hidden.
  if (!hide && PlayerData::Instance()->PayDayCounter > 0) {
    UIManager::Instance()->ShowFriendFarmersModePopup();
  } else {
    UIManager::Instance()->HideFriendFarmersModePopup();
  }
}

}  // namespace

// Does nothing while the main menu is active. `Harvest` hides the HUD but does not restore it,
// because the payout popup follows it. Otherwise the farm mode decides: the full set moves in
// `Collect`, and in `Eco` only for `IncreaseEco10`; while friend farmers are being added at the
// `Eco50` tutorial step, two popup types move a smaller set. Other combinations leave the HUD as
// it is.
void FarmPopup::ResolveUISetting(bool show) {
  if (MainMenuManager::IsActive || (PopupType == PopupType::Harvest && !show)) return;
  const FarmMode mode = GameManager::Mode;
  if (mode == FarmMode::Collect || (mode == FarmMode::Eco && PopupType == PopupType::IncreaseEco10)) {
    ResolveAnimatedParts(*this, show);
    ResolveSideButtons(*this, show);
  } else if (mode == FarmMode::AddFriendFarmers && TutorialManager::currentTutorialEvent() == TutorEvent::Eco50 &&
             (PopupType == PopupType::PayDayExtendPopup || PopupType == PopupType::GiftPopup)) {
    ResolveFriendFarmersMode(*this, show);
  }
}

}  // namespace ludrel
