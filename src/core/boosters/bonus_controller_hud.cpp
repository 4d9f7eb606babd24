/*
 * Clears parts of the HUD away when a booster starts and brings them back when it stops.
 * ResolveUISetting goes through the booster's Hide flags in both directions, so a part it hid is
 * asked to return by the same flag. Animated parts share one helper, and the rest have calls of
 * their own, with the tutorial handled by ResolveTutorial.
 */
#include "core/boosters/bonus_controller.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/experience_ui.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"

namespace ludrel {

void BonusController::ResolveUISetting(bool perform) {
  UIManager& hud = *UIManager::Instance();
  const auto slide = [perform](bool applies, const Ref<Animator>& part, const std::string& states) {
    // The direction completes the state's name: "BuildButton" becomes "BuildButtonHide" or
    // "BuildButtonShow". The X2 and Eco buttons use the Build button's names, and storage uses
    // those of harvest.
    if (applies) part->Play(states + (perform ? "Hide" : "Show"));
  };
  slide(HideAccounting, hud.Accounting->Animator, "Accounting");
  // The condition is asked anew on showing, so a button that cannot be used at that moment is not
  // slid in.
  slide(HidePlantButton && GameManager::CanBuild(), hud.BuildButtonAnimator, "BuildButton");
  slide(HideX2Button && GameManager::CanX2(), hud.X2ButtonAnimator, "BuildButton");
  slide(HideEcoButton && GameManager::CanEco(), hud.EcoButtonAnimator, "BuildButton");
  slide(HideFriendsButton && GameManager::FBAvailable() && GameManager::Mode != FarmMode::Harvest,
        hud.FacebookButtonAnimator, "FBFriendButton");
  slide(HideExperience, hud.Experience->Animator, "ExperienceUI");
  slide(HideHarvestButton && GameManager::CanHarvest(), hud.HarvestButton, "HarvestButton");
  slide(HideStorageButton, hud.StorageButton, "HarvestButton");

  if (HideMenuButton) perform ? hud.MainMenu->HideMainMenuButton() : hud.MainMenu->ShowMainMenuButton();
  if (HideTutorial) ResolveTutorial(perform);
  if (HideSpecialOffers && PlayerData::Instance()->SpecialOffersAvailable) {
    perform ? hud.HideSpecialOffersButton() : hud.ShowSpecialOffersButton();
  }
  if (HideGiftButton && GameManager::SocialAvailable()) perform ? hud.HideGiftButton() : hud.UpdateGifts();
  if (HideDrawButton) perform ? hud.MainMenu->BoxButtonHide() : hud.MainMenu->BoxButtonShow();
  if (HidePuzzlePopupButton) perform ? hud.HidePuzzlePopupButton() : hud.ShowPuzzlePopupButton();
}

void BonusController::ResolveTutorial(bool perform) {
  if (perform) return TutorialManager::Instance()->HideTutorial(true, false);
  // Only the attempt to finish the step is delayed by DelayTutorial; the tutorial is shown again
  // at once.
  GameManager::Instance()->InvokeWithDelay([] { TutorialManager::Instance()->TryFinishTutorStep(false); },
                                           DelayTutorial ? GameManager::wait15Second : 0);
  TutorialManager::Instance()->ShowTutorial();
}

}  // namespace ludrel
