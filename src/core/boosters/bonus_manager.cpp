/*
 * Keeps the shared lists of existing and of running boosters, and does what concerns several of
 * them at once: refreshing, crediting earnings, selling all plot boosters together and sliding the
 * Recycle button in and out. Boosters add themselves to the lists, and lookups here pass over
 * empty references. Durations and the bundle's price come from the remote settings where these
 * have an entry, and otherwise from the database.
 */
#include "core/boosters/bonus_manager.h"

#include <algorithm>

#include "core/boosters/bonus_controller.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/logic_settings.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

constexpr const char* kAllBoostersPrice = "BucksForAllElementsX2";

bool InCollectingMode() { return GameManager::Mode == FarmMode::Collect || GameManager::Mode == FarmMode::Recycle; }

bool FarmIsUncovered() { return !PopupManager::PopupIsShown() && !MainMenuManager::mainMenuShow; }

}  // namespace

void BonusManager::OnCreate() {
  // The newest manager wins: an earlier one is destroyed along with its node before this one takes
  // its place.
  if (Instance() && Instance() != this) Destroy(Instance()->node());
  SetInstance(this);
  IsRecycleShown = false;  // A new scene's button starts off the screen, whatever the last one's did.
}

std::vector<BonusController*> BonusManager::Boosters() {
  // Callers get a separate list without nulls, so their loops do not depend on the shared list
  // staying unchanged.
  std::vector<BonusController*> boosters;
  for (const Ref<BonusController>& booster : AllBonusControllers) {
    if (booster) boosters.push_back(booster.get());
  }
  return boosters;
}

Ref<BonusController> BonusManager::FindRunning(std::string_view name) {
  // Only the running set is searched, so a booster with time left that has not joined it yet is
  // not found.
  for (const Ref<BonusController>& booster : ActiveBonusControllers) {
    if (booster && booster->BoosterName() == name) return booster;
  }
  return {};
}

Ref<BonusController> BonusManager::Booster(BoosterBonusType type) {
  for (BonusController* booster : Boosters()) {
    if (booster->BoosterType() == type) return booster;
  }
  return {};
}

Ref<BonusController> BonusManager::RecycleBooster() { return Booster(BoosterBonusType::Recycle); }

bool BonusManager::HarvestButtonHidden() {
  return std::ranges::any_of(ActiveBonusControllers,
                             [](const Ref<BonusController>& booster) { return booster && booster->HideHarvestButton; });
}

void BonusManager::UpdateAllControllers() {
  for (BonusController* booster : Boosters()) {
    // The multiplier must be current before the pictures are chosen by it.
    booster->RefreshMultiplier();
    booster->UpdateUI();
  }
}

void BonusManager::SwitchAllBoosterButtonInteractable() {
  if (GameManager::Mode != FarmMode::X2) return;
  for (BonusController* booster : Boosters()) booster->SwitchBoosterButtonOnOff();
}

void BonusManager::OnAddIncome(const RollingNumber& income) {
  for (const Ref<BonusController>& booster : ActiveBonusControllers) {
    // Each running booster that tracks earnings is credited with the full income; it is not
    // divided among them.
    if (booster && booster->LookupEarnings && booster->IsPerforming()) {
      booster->SetEarnings(booster->Earnings() + income);
    }
  }
}

float BonusManager::Duration(BoosterBonusType type) {
  const std::string name = ToString(type);
  const auto& remote = PlayerData::Instance()->remoteLogicSettings;
  // The entry is looked for first, since at() would throw for a booster that the remote settings
  // do not list.
  if (remote && remote->BonusObjectsTime.contains(name)) return remote->BonusObjectsTime.at(name);
  return DbManager::GetTimeForBonusObject(name);
}

int BonusManager::BuksValueForAllx2() const {
  const auto& remote = PlayerData::Instance()->remoteLogicSettings;
  if (remote && remote->AnyIntSettings.contains(kAllBoostersPrice)) return remote->AnyIntSettings.at(kAllBoostersPrice);
  return DbManager::GetBuckValueForAllx2();
}

void BonusManager::ShowAllX2Popup() { PopupManager::Instance()->ShowPopup(PopupType::PreAllElement, true, true); }

void BonusManager::SetX2ForBuks() {
  const int price = BuksValueForAllx2();
  // A balance equal to the price is enough.
  if (PlayerData::Instance()->GetMoney(GameCurrency::Bucks) < price) {
    const auto offerBucks = [price] {
      // The popup receives a pointer, so the bonus is static to outlive this callback; each offer
      // overwrites its price.
      static Bonus wanted;  // The popup offers the pack that covers its price.
      wanted.Price = price;
      PopupManager::Instance()->ShowPopup(PopupType::GetBucks, true, true, {&wanted});
    };
    return PopupManager::Instance()->ClosePopup({this, offerBucks}, true, true);
  }
  for (BonusController* booster : Boosters()) {
    // Recycle is not part of the bundle. Passing true holds back the popup of each single booster,
    // as one for all follows below. Boosters already running are lengthened.
    if (!booster->IsRecycle()) booster->AddBonusTime(true, InitialForBucksBonusTime());
  }
  GameManager::SpendBucks(price);
  PopupManager::Instance()->ClosePopup(
      [] { PopupManager::Instance()->ShowPopup(PopupType::PostAllElement, true, true); }, true, true);
}

bool BonusManager::CanRecycleBeShown() const {
  return PlayerData::Instance()->Reached(TutorEvent::AutoProgress1) && InCollectingMode() && FarmIsUncovered();
}

bool BonusManager::CanForIncomeBeShown() const {
  return PlayerData::Instance()->Reached(TutorEvent::UnlockArea2) && GameManager::Mode == FarmMode::X2 &&
         FarmIsUncovered();
}

void BonusManager::ShowRecyclePanelButton(Action callback) {
  // A repeated request does nothing once the button is shown, so several waiting retries end in a
  // single animation.
  if (IsRecycleShown || !InCollectingMode()) return;
  GameManager& game = *GameManager::Instance();
  if (CanRecycleBeShown()) {
    // The flag is set before the animation is started, so that a call made while it plays does not
    // start another.
    IsRecycleShown = true;
    game.InvokeWithDelay([] { TutorialManager::Instance()->UpdateRecycleAppearance(true); }, GameManager::wait01Second);
    game.InvokeAfterAnim(RecycleBonusButtonAnimator, "BonusPanelShow", callback);
  } else if (PopupManager::PopupIsShown()) {
    // A popup only postpones the button: the request is repeated after each wait until the popup
    // is gone or the farm leaves the collecting modes. When something else stands in the way, such
    // as the main menu, the request is dropped and the callback is not passed on.
    game.InvokeWithDelay({this, [this, callback] { ShowRecyclePanelButton(callback); }}, GameManager::wait05Second);
  }
}

void BonusManager::HideRecyclePanelButton(Action callback) {
  if (!IsRecycleShown) return;
  // The flag falls as hiding begins, so the button can be requested again before the animation is
  // over.
  IsRecycleShown = false;
  GameManager::Instance()->InvokeAfterAnim(RecycleBonusButtonAnimator, "BonusPanelHide", callback);
}

void BonusManager::StartUnlokedAnimRecyclePanelButton() {
  // The unlocking animation is skipped while the button is off the screen.
  if (IsRecycleShown) RecycleUnlockedAnimation();
}

}  // namespace ludrel
