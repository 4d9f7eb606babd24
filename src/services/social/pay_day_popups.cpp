/*
 * Takes the player from the offer of another pay week through a video to the confirmation. The
 * offer closes first, and its closing callback starts the video with two outcomes, paying or
 * dismissing. AdManager::ForPayDay, set on the press, lets one outcome through and stops the
 * other. The confirmation then switches the farm to adding friend farmers.
 */
#include "services/social/pay_day_popups.h"

#include <utility>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/ad_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

void PayFarmers() {
  // Reads and clears the flag in one step, so a second callback for the same video does nothing.
  if (!std::exchange(AdManager::ForPayDay, false)) return;
  PlayerData::Instance()->PayDayCounter = FarmSettings::PayDayCounter;
  PopupManager::Instance()->ShowPopup(PopupType::PayDayPostPopup, true, true);
}

void DismissFarmers() {
  if (!std::exchange(AdManager::ForPayDay, false)) return;
  // A counter still above zero keeps the farmers: at 2 they stay, at 0 they are cleared.
  if (PlayerData::Instance()->PayDayCounter <= 0) GameManager::ClearFarmers();
}

void Close() {
  PopupManager::Instance()->ClosePopup([] { TutorialManager::Instance()->CheckTutorialBonus(); }, true, true);
}

}  // namespace

void PayDayExtendPopup::OnClick() {
  if (IsHiding()) return;
  tempObject = true;
  AdManager::ForPayDay = true;
  UIManager::DisableInput();
  LudrelEvent::LogSimpleEvent(EventName::ExtendFriendFarmer);
  PopupManager::Instance()->ClosePopup([] { AdManager::Instance()->ShowAd("PayDay", {}, PayFarmers, DismissFarmers); },
                                       true, true);
}

void PayDayExtendPopup::OnCloseClick() { Close(); }

void PayDayPostPopup::OnClick() {
  if (IsHiding()) return;
  Close();
  GameManager::SetMode(FarmMode::AddFriendFarmers);
  BonusManager::Instance()->HideRecyclePanelButton();
  TutorialManager::Instance()->UpdateAddFriends(true, false);
  BonusManager::UpdateAllControllers();
  UIManager::Instance()->ShowGiftButton();
}

void PayDayPostPopup::OnCloseClick() { Close(); }

}  // namespace ludrel
