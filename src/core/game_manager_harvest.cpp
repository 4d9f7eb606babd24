// The harvest: the farm is given up for shares, and a new round begins.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "engine/engine.h"
#include "features/quests/quests_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/sfx.h"
#include "shell/world/image_dimmer.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

// The last two are the single-precision values of 1e12 and 0.36.
constexpr int kSharesAtReference = 1337;
constexpr double kReferenceEarnings = 999999995904.0;
constexpr double kSharesExponent = 0.36000001430511475;

void SoundHorn(int finished_plots) {
  if (finished_plots >= 7) return SFX::HornL();
  if (finished_plots >= 4) return SFX::HornM();
  if (finished_plots >= 1) return SFX::HornS();
}

void ParkFriendFarmers() {
  auto& parked = PlayerData::Instance()->AreaFriends;
  parked.clear();
  for (const IncomeMaker* plot : GameManager::UnlockedPlots()) {
    if (!plot->FriendFarmers.empty()) parked[plot->Area] = plot->FriendFarmers;
  }
}

void DemolishPlants() {
  WorkerDecorManager::Instance()->Hide();
  for (IncomeMaker* plot : GameManager::Plots()) {
    if (plot->IncomeUI->PlantAnimator) Destroy(plot->IncomeUI->PlantAnimator->node());
    if (plot->AudioCtrl) plot->AudioCtrl->Stop();
  }
}

/// The round cannot go on without this popup, and a request made behind another one would be dropped.
Routine ShowSharesWon(PopupType type, bool darkenBack) {
  while (!PopupManager::Find(type) || PopupManager::PopupIsShown()) co_await NextFrame();
  PopupManager::Instance()->ShowPopup(type, darkenBack, false, {PlayerData::Instance()->MarketShares});
}

}  // namespace

bool GameManager::SharesWait() { return PlayerData::Instance()->MarketShares > 0; }

void GameManager::HarvestClick() { HarvestClick(PlayerData::Instance()->HarvestCounter <= 0); }

void GameManager::HarvestClick(bool skipAd) {
  SFX::TapButton();
  const PopupType offer = skipAd ? PopupType::PreHarvest : PopupType::AdHarvest;
  PopupManager::Instance()->ShowPopup(offer, true, true, {CalculateCurrentShares()});
}

RollingNumber GameManager::CalculateShares(RollingNumber earnings) {
  return kSharesAtReference * (earnings / kReferenceEarnings).Pow(kSharesExponent);
}

RollingNumber GameManager::CalculateCurrentShares() { return CalculateShares(PlayerData::Instance()->Earnings); }

void GameManager::SetHarvestMode() {
  // The harvest button can still be pressed as it slides away into the booster screen, whose panels would cover the
  // plots for the whole harvest.
  if (Mode == FarmMode::X2) Instance()->SwitchX2();
  SFX::ToMarket(true);
  SetMode(FarmMode::Harvest);
}

void GameManager::SetRecycleMode() { SetMode(FarmMode::Recycle); }

void GameManager::TryFinishHarvesting() {
  if (Mode != FarmMode::Harvest) return;
  const int finished = std::ranges::count_if(Plots(), &IncomeMaker::HarvestFinished);
  SoundHorn(finished);
  if (finished < IncomeMakersCount()) return;

  PlayerData& player = *PlayerData::Instance();
  IncomeMaker::StopHarvest = true;
  ++player.HarvestRounds;
  LudrelEvent::LogVisitStockFinish();
  player.MarketShares = CalculateCurrentShares();
  Instance()->StartRoutine(ShowSharesWon(PopupType::Harvest, true));
  UpdateAchievementStatus(AchievementType::ExchangeRounds);
  QuestsManager::Instance()->EvaluateQuests(EQuestGroup::Unknow, false);
}

void GameManager::RestartRound() { StartRoutine(Restart()); }

Routine GameManager::Restart() {
  PlayerData& player = *PlayerData::Instance();
  SFX::ToMarket(false);
  player.FinishRound();
  ParkFriendFarmers();
  DemolishPlants();
  ImageDimmerManager::Restart();
  InitInProcess = true;
  player.HarvestDoneForSpecialOffers = true;
  co_await NextFrame();  // The plants are gone at the end of this one.
  Init(true);
}

// At start-up the payout waits for the clouds to open, or it would be over before the player sees the farm.
Routine GameManager::ShowPostHarvest() {
  while (LoadInProgress || QualityManager::Instance()->WaitAnimator) co_await NextFrame();
  StartRoutine(ShowSharesWon(PopupType::PostHarvest, false));
}

}  // namespace ludrel
