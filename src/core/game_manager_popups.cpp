// What greets the player after loading or an absence, the back key, and the refreshes behind popups and alerts.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_popup.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/ad_manager.h"
#include "services/analytics/ludrel_event.h"
#include "services/connection_util.h"
#include "services/rate_me_manager.h"
#include "services/server_time.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/scene_loader.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr int kCurrentXpVersion = 2;

// Keeps each type in the queue at most once. Adding a type that is already waiting leaves it in
// its place.
void SetQueued(PopupType type, bool queued) {
  std::vector<PopupType>& queue = PlayerData::Instance()->StartInitPopupsList;
  if (!queued) std::erase(queue, type);
  if (queued && std::ranges::count(queue, type) == 0) queue.push_back(type);
}

// The version is raised and saved together with the new value, so the conversion is not repeated
// at the next launch.
void MigrateExperience() {
  PlayerData& player = *PlayerData::Instance();
  if (player.VersionXP >= kCurrentXpVersion) return;
  Log("WAS XP: {}", player.Expirience());
  player.SetExpirienceOnly(DbManager::CalculateNewXp());
  player.VersionXP = kCurrentXpVersion;
  PlayerData::Save();
  Log("NEW XP: {}", player.Expirience());
}

void BackOutOfPopup() {
  if (!PopupManager::PopupIsShown()) {  // The card puzzle alone.
    // The key is ignored until the animation has ended.
    if (PuzzlePopup::Instance()->AnimationIsPlayed) return;
    PuzzlePopup::Instance()->Hide({});
    return PopupManager::Instance()->OnPopupHidden();
  }
  const Ref<FarmPopup> popup = PopupManager::ActivePopup();
  // Backing out of a gift takes it, as its close button does.
  if (popup->PopupType == PopupType::TutorialBonusPopup) return popup->OnCloseClick();
  // The two harvest popups cannot be backed out of; the key does nothing while one is active.
  if (popup->PopupType != PopupType::Harvest && popup->PopupType != PopupType::PostHarvest) {
    PopupManager::Instance()->ClosePopup();
  }
}

}  // namespace

// Brings the queue up to date and shows at most one popup in each call. The payday popup goes
// before all others; whatever stays queued waits for a later call.
void GameManager::StartInitPopupSelector() {
  PlayerData& player = *PlayerData::Instance();
  const RollingNumber income = GetAllIncome();
  const bool earned_away = autoprogresIncomSumOnStart > 0;

  SetQueued(PopupType::Pause, false);
  // Only notes that payday has come. Whether the popup may be shown now is decided by
  // PayDayPopupIsDue, which also looks at the mode and the ads.
  if (HasFriendFarmers() && player.PayDayCounter <= 0) showPayDayPopup = true;
  Log("HasFriendFarmers: {}, {}, {}, {}", HasFriendFarmers(), player.PayDayCounter, showPayDayPopup,
      !AdManager::ForPayDay);
  if (PayDayPopupIsDue()) SetQueued(PopupType::PayDayExtendPopup, true);
  Log("Connection And Ready: {}", ConnectionUtil::ConnectedAndReady());
  Log("Daily Double Counter: {}", player.DailyDoubleCounter);
  Log("All Income: {}", income.ToString());
  // At most one of the two income popups is queued. With 0 earned away and 500 waiting on the
  // plots it is Pause, with the 500; if anything was earned away it is PrePause, with that amount.
  SetQueued(PopupType::PrePause, earned_away);
  SetQueued(PopupType::Pause, !earned_away && income > 0);

  std::vector<PopupType>& queue = player.StartInitPopupsList;
  // The popups of a return offer the tutorial's gift as they close; without them it is offered now, so that a gift
  // left untaken when the game was closed is not lost.
  if (queue.empty()) return TutorialManager::Instance()->CheckTutorialBonus();
  for (size_t i = 0; i < queue.size(); ++i) Log("StartInitPopupSelector: {}. {}", i + 1, ToString(queue[i]));
  // The request is removed even when the popup cannot be shown, so an outdated one does not hold
  // up the queue next time. The other popups are not shown in this call.
  if (std::erase(queue, PopupType::PayDayExtendPopup) > 0) {
    if (PayDayPopupIsDue() && !PopupManager::PopupIsShown()) ShowPayDayPopup();
    return;
  }
  const PopupType first = queue.front();
  // Removed before it is shown, so the next call moves on. A type other than the two below simply
  // leaves the queue.
  queue.erase(queue.begin());
  if (first == PopupType::Pause) PopupManager::Instance()->ShowPopup(first, true, true, {income});
  if (first == PopupType::PrePause)
    PopupManager::Instance()->ShowPopup(first, true, true, {autoprogresIncomSumOnStart});
}

bool GameManager::PayDayPopupIsDue() {
  if (ModeIsExclusive()) return false;  // Its popups lead to another mode, which would break off a harvest.
  return showPayDayPopup && PlayerData::Instance()->PayDayCounter <= 0 && !AdManager::ForPayDay && HasFriendFarmers();
}

void GameManager::ShowPayDayPopup() {
  // Lowered even if there is no popup manager; StartInitPopupSelector raises it again while payday
  // is still open.
  showPayDayPopup = false;
  if (const Ref<PopupManager> popups = PopupManager::Instance())
    popups->ShowPopup(PopupType::PayDayExtendPopup, true, true);
}

// One press closes one layer, from the top down: first a popup or the puzzle, then the main menu,
// then the mode, and in plain Collect it asks about leaving.
void GameManager::UpdatePopups() {
  if (!Input::BackPressed() || RecycleRuns()) return;
  if (RateMeManager::Instance() && RateMeManager::Instance()->isPopupShow()) return;

  if (PopupManager::PopupIsShown() || PopupManager::PuzzleShown()) return BackOutOfPopup();
  if (MainMenuManager::IsActive) return MainMenuManager::Instance()->HideMainMenu();
  // Switching to the mode that is already on turns it off, so this and the two lines below return
  // to Collect just as a tap on the button would.
  if (Mode == FarmMode::Build) return SwitchBuild();
  if (Mode == FarmMode::AddFriendFarmers) return SwitchFriendFarmers();
  if (Mode == FarmMode::Eco) return SwitchEco();
  if (Mode == FarmMode::Collect && PopupManager::Instance()) {
    PopupManager::Instance()->ShowPopup(PopupType::Exit, true, true);
  }
}

// Runs without end. The slots are refreshed only while the main menu is open, but the wait goes on
// either way.
Routine GameManager::UpdateAvailability() {
  while (true) {
    for (const Ref<BuyItemController>& slot : BuyItemController::Controllers) {
      if (slot && MainMenuManager::IsActive) slot->UpdateLockedStatus();
    }
    co_await Seconds(waitUpdateAvailability);
  }
}

Routine GameManager::WaitForLoading() {
  while (LoadInProgress) co_await NextFrame();
  QualityManager::Instance()->StopTimer("OVERALL");
  // Lifts the loader's mute before the clouds appear, so that FinishLoading, which is passed on as
  // their callback, starts with the player's sound settings.
  EndLoadingMute();
  co_await NextFrame();
  QualityManager::Instance()->ShowClouds({this, [] { FinishLoading(); }});
}

void GameManager::FinishLoading() {
  const PlayerData& player = *PlayerData::Instance();
  SFX::AfterMarket();
  // A farm that has been harvested is not a first launch, even if the first area has not been
  // reached, so it gets neither the welcome nor the event.
  if (!player.Reached(TutorEvent::UnlockArea1) && player.HarvestRounds == 0) {
    PopupManager::Instance()->ShowPopup(PopupType::FirstTime, true, false);
    LudrelEvent::LogSimpleEvent(EventName::FirstLaunch);
  }
  // Comes before the launch is logged, so the experience is already converted by then.
  MigrateExperience();
  LudrelEvent::LogLaunch();
  QualityManager::Instance()->HideClouds();
  FinishReset();
}

void GameManager::FinishReset() {
  Instance()->InvokeWithDelay([] { SceneLoader::resetInProgress = false; }, wait25Second);
}

// The shop can be prepared only when all its icons are in, hence the wait for a progress of 1. The
// button stays hidden if the menu may not be shown yet or shares are waiting.
Routine GameManager::WaitForShopIcons() {
  while (QualityManager::Instance()->ShopItemsLoadProgress < 1) co_await EndOfFrame();
  MainMenuManager::Instance()->ImitateMainMenu();
  if (MainMenuManager::CanBeShown() && !SharesWait()) MainMenuManager::Instance()->ShowMainMenuButton();
}

void GameManager::InitSpecialOffers() {
  UIManager::Instance()->ShowSpecialOffersButton();
  // Checked after a delay; if the current offer has been bought already, a new cycle starts with
  // the next one.
  const auto skip_owned_offer = [] {
    if (PlayerData::Instance()->IsBundleAlreadyBought()) StartOfferCycle(true);
  };
  InvokeWithDelay(skip_owned_offer, wait25Second);
}

void GameManager::StartOfferCycle(bool isOldBought) {
  PlayerData& player = *PlayerData::Instance();
  player.BundleCounter = FarmSettings::SpecialOffersCooldown;
  player.HarvestDoneForSpecialOffers = false;
  player.SpecialOffersAvailable = false;
  // The first cycle of all keeps the current offer, unless it was bought, because the flag is
  // still down here; later cycles move on. The flag must therefore be raised after this line.
  if (isOldBought || player.BundlesWereActivated) player.UpdateCurrentBundle(isOldBought);
  player.BundlesWereActivated = true;
  // An open popup would still be showing the previous offer.
  if (PopupManager::IsShown(PopupType::SpecialOffers)) PopupManager::Instance()->ClosePopup();
}

void GameManager::UpdateDailyRewardsAlert() {
  constexpr double kSecondsPerDay = 86400;
  const PlayerData& player = *PlayerData::Instance();
  const ServerTime& server = *ServerTime::Instance();
  // Does nothing until the server's time is known, and stops at the last reward: with 7 rewards, a
  // rewardedDay of 6 gives 7 >= 7 and no alert.
  if (!server.HasTime() || player.rewardedDay + 1 >= std::ssize(Bonus::DailyRewards)) return;
  const double left = kSecondsPerDay - (server.CurrentTime() - player.rewardedTime).TotalSeconds();
  // The alert comes up to a second early: 86399.5 s after the last reward 0.5 is left, which is
  // enough. From then on the value only falls, so later calls show it too.
  if (left < 1) UIManager::Instance()->ShowDailyRewardsAlert();
}

}  // namespace ludrel
