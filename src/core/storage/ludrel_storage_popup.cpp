/*
 * Fills the storage popup each time it is enabled, with the current limits and a shop button that
 * is open only while the storage can still grow. The clicks lead on to the shop's storage tab or
 * close the popup.
 */
#include "core/storage/ludrel_storage_popup.h"

#include <algorithm>
#include <cmath>

#include "core/player_data.h"
#include "core/storage/ludrel_storage_manager.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

std::string Term(const std::string& name) { return TF::Get("LudrelStorage.popup." + name); }

// Rounds to the nearest whole number, so a share that comes out a little under 30 percent is not
// shown as 29.
std::string StorageInWords() {
  const long percent = std::lrint(LudrelStorageManager::IncomePercents() * 100);
  const long hours = std::lrint(LudrelStorageManager::IncomeSeconds() / 3600);
  return Term("CurrentStateText") + "\n" + Format(Term("IncomeSavingsText") + " {0}%", percent) + "\n" +
         Format(Term("AwayTimeText") + " {0} {1}", hours, Term("hours.text"));
}

}  // namespace

void LudrelStoragePopup::OnCreate() {
  FarmPopup::OnCreate();
  SetInstance(this);
}

void LudrelStoragePopup::OnEnable() {
  PlayerData& player = *PlayerData::Instance();
  if (UIManager::NeedToIntroduceStorage()) {
    // The flag is part of the save. The extra line is put in front of the current description, so
    // repeating this step would stack it up.
    player.StorageIntroduced = true;
    if (player.GameUpgraded) description->SetText(Term("currentusers.text") + "\n" + description->Content());
  }
  statsLabel->SetText(StorageInWords());
  // Owning `MaximizeStorage` leaves nothing more to buy, and the button stays locked.
  const bool full = std::ranges::count(player.GainedBonuses(), BonusType::MaximizeStorage, &Bonus::Type) > 0;
  const bool canGrow = player.Reached(TutorEvent::Gain900) && !full;
  storeButton->interactable = canGrow;
  buttonLocker->SetActive(!canGrow);
}

void LudrelStoragePopup::OnClick() {
  MainMenuManager::Instance()->ShowMainMenu();
  MainMenuManager::Instance()->ShowStorageMenu();
}

void LudrelStoragePopup::OnCloseClick() {
  // The tutorial check is handed over as a callback, to be run by the popup manager.
  PopupManager::Instance()->ClosePopup([] { TutorialManager::Instance()->CheckTutorialBonus(); }, true, true);
}

}  // namespace ludrel
