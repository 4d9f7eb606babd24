#include "shell/popups/absence_popups.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/farm_settings.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/ad_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

void ShowDoubling() {
  PopupManager::Instance()->ShowPopup(PopupType::PostPause, true, true,
                                      {GameManager::Instance()->autoprogresIncomSumOnStart});
  PlayerData::Instance()->DailyDoubleCounter = FarmSettings::DailyDoublePeriod;
}

void WatchDailyDouble() {
  ++PlayerData::Instance()->dailyDoubleWatchAdNumber;
  LudrelEvent::LogDailyDouble(true);
  // Without a video nothing spends the flag, and the next absence would be doubled together with this one.
  AdManager::Instance()->ShowAd(
      "DailyDouble", {}, [] { ShowDoubling(); }, [] { GameManager::Instance()->MultiplyStartIncome = false; });
}

}  // namespace

void WelcomeBackPopup::OnClick() { OnCloseClick(); }

void WelcomeBackPopup::OnCloseClick() {
  Action next = [] { TutorialManager::Instance()->CheckTutorialBonus(); };
  if (UIManager::NeedToIntroduceStorage()) next = [] { UIManager::Instance()->ShowLudrelStoragePopup(); };
  PopupManager::Instance()->ClosePopup(next, true, true);
}

void PrePausePopup::OnClick() {
  if (IsHiding()) return;
  // The application is paused during the video, and crediting that pause would otherwise clear the sum.
  GameManager::Instance()->MultiplyStartIncome = true;
  PopupManager::Instance()->ClosePopup([] { WatchDailyDouble(); }, true, true);
}

}  // namespace ludrel
