// Building the farm, and the work of each frame.
#include <algorithm>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/quests/quests_manager.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ludrel_iap.h"
#include "services/play_services_util.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

// Rebuilds the farm from the saved player state and then drives its clocks. Start calls Init at
// launch and Restart calls it after a harvest, so both paths share one order: plots, time away,
// HUD, popups. From then on Update moves the timers each frame; apart from startTimeOut they live
// in PlayerData, not here. Shares still waiting to be paid out switch Init to a reduced HUD that
// leads into the payout.
constexpr int kFrameRate = 60;
constexpr float friendWorkerDelaySecond = FarmSettings::FriendWorkerDelay;

// Stops at exactly zero, which lets callers compare with == 0: 0.01 left and a frame of 0.016 give
// 0, not -0.006. A counter at or below zero is left alone.
template <typename Seconds>
void CountDown(Seconds& counter, float dt) {
  if (counter > 0) counter = std::max<Seconds>(0, counter - dt);
}

// Each saved record takes its plot out of the list of live ones; whatever remains has no record
// and is set up blank.
void RestorePlots() {
  std::vector<IncomeMaker*> fresh = GameManager::Plots();
  for (const IncomeMakerRecord& saved : PlayerData::Instance()->IncomeMakers) {
    IncomeMaker* plot = GameManager::GetIncomeMaker(saved.Area);
    // Nothing is erased for a record whose area has no plot, or for a second record of the same
    // area, so Init runs once per plot and not on null.
    if (std::erase(fresh, plot) > 0) plot->Init(saved);
  }
  for (IncomeMaker* plot : fresh) plot->Init("", false, 1, false);
}

void ShowModeButtons(bool shares_wait) {
  UIManager& hud = *UIManager::Instance();
  if (GameManager::FBAvailable() && !shares_wait) {
    hud.FacebookButtonAnimator->Play("FBFriendButtonShow");
  } else {
    hud.HideGiftButton();
  }
  if (shares_wait) return;
  if (GameManager::CanBuild()) hud.BuildButtonAnimator->Play("BuildButtonShow");
  if (GameManager::CanX2()) hud.X2ButtonAnimator->Play("BuildButtonShow");
  if (GameManager::CanEco()) hud.EcoButtonAnimator->Play("BuildButtonShow");
}

void ShowFarmButtons() {
  UIManager& hud = *UIManager::Instance();
  if (GameManager::CanHarvest()) hud.HarvestButton->Play("HarvestButtonShow");
  hud.StorageButton->Play("HarvestButtonShow");
  BonusManager::Instance()->ShowRecyclePanelButton();
}

bool BoosterHidesTutorial() {
  return std::ranges::any_of(BonusManager::ActiveBonusControllers, [](const Ref<BonusController>& booster) {
    return booster && booster->ResolveUIOnStart && booster->HideTutorial;
  });
}

void ShowProgress() {
  // Static, so the rank shows on the first build in the process and not again after each harvest.
  static bool showRank = true;
  UIManager& hud = *UIManager::Instance();
  hud.SessionEarnings->SetText(PlayerData::Instance()->Earnings.ToString());
  hud.UpdateXp();
  if (std::exchange(showRank, false)) hud.ShowRank();
}

}  // namespace

const std::string& GameManager::DeviceId() {
  static std::string deviceId;
  if (deviceId.empty()) deviceId = Host().device->Identifier();
  return deviceId;
}

int GameManager::IncomeMakerTypesCount() { return static_cast<int>(DbManager::TypeInitialStatus.size()); }

void GameManager::OnCreate() {
  Mode = FarmMode::Collect;
  Host().device->SetTargetFrameRate(kFrameRate);
  if (Instance() && Instance() != this) Destroy(Instance()->node());
  SetInstance(this);
}

void GameManager::Start() {
  StartRoutine(QualityManager::Instance()->AdjustQuality());
  Init(false);
  shoeBoxShow = false;
  StartRoutine(UpdateAvailability());
  InitSpecialOffers();
}

void GameManager::Init(bool restart) {
  const PlayerData& player = *PlayerData::Instance();
  UIManager& hud = *UIManager::Instance();
  const bool shares_wait = SharesWait();

  SFX::SoundSettingsUpdate();
  RestorePlots();
  // Needs the restored plots, whose earnings make up the credit for the time away.
  SkipLastTime(true);
  if (!restart) PlayServicesUtil::Instance()->Init();
  StartRoutine(WaitForShopIcons());
  ShowModeButtons(shares_wait);
  hud.UpdateIncome();
  SetMode(FarmMode::Collect);
  BonusManager::UpdateAllControllers();
  if (shares_wait) {
    StartRoutine(ShowPostHarvest());
  } else {
    ShowFarmButtons();
    // The half second is a minimum: after it the gate is asked every second until the pause popup
    // can be found.
    InvokeWithDelay({this, [this] { StartInitPopupSelector(); }}, wait05Second,
                    [] { return static_cast<bool>(PopupManager::Find(PopupType::Pause)); });
  }
  hud.HideDailyRewardsAlert();
  QuestsManager::Instance()->CheckShowQuestAlert();
  if (!BoosterHidesTutorial() && !shares_wait && !player.FirstLaunch) TutorialManager::Instance()->SetupCurrentEvent();
  ShowProgress();
  for (BonusController* booster : BonusManager::Boosters()) booster->RefreshMultiplier();
  if (!shares_wait) hud.ShowPuzzlePopupButton();
  if (ShopHasAffordableItem()) hud.MainMenu->ShowAlert();
  // From here on Stamp may copy the plots into the player state; during the build it would store a
  // half-restored farm.
  InitInProcess = false;

  if (restart) {
    FinishReset();
  } else {
    StartRoutine(WaitForLoading());
  }
}

void GameManager::Update() {
  PlayerData& player = *PlayerData::Instance();
  const float dt = Time::Delta();
  // Frames go on behind a platform's sheet, and what they play must not be credited again as an absence.
  if (player.Paused) player.LastTime = player.LastTime.AddSeconds(dt);
  // This counter, which decides in HarvestClick between the ad offer and the plain one, stands
  // still while harvesting is not possible.
  if (player.HarvestCounter > 0 && CanHarvest()) CountDown(player.HarvestCounter, dt);
  CountDown(player.DailyDoubleCounter, dt);
  player.GameplayTime += TimeSpan::FromSeconds(dt);
  UpdatePayDay(dt);
  UpdatePopups();
  CountDown(player.BundleCounter, dt);
  // CountDown leaves an expired counter at zero, so this holds in the frame it runs out, and in
  // later ones for as long as it stays there.
  if (player.BundleCounter < 0.00001) {
    StartOfferCycle(false);
    UIManager::Instance()->ShowSpecialOffersButton();
  }
  if (const Ref<LudrelIAP> store = LudrelIAP::Instance()) store->GainItemsFromPendingList();
  if (MaxEco()) player.maxEcoTime -= TimeSpan::FromSeconds(dt);
  UpdateDailyRewardsAlert();
}

void GameManager::UpdatePayDay(float dt) {
  PlayerData& player = *PlayerData::Instance();
  if (player.PayDayCounter > 0) {
    const Ref<WorkerDecorManager> worker = WorkerDecorManager::Instance();
    if (worker && !worker->IsRunning && !waitingForWorkerStep && HasUnlockedPlantsWithFriendFarmers() &&
        Mode != FarmMode::Harvest) {
      // Set before the wait begins, or every frame of the delay would queue another step.
      waitingForWorkerStep = true;
      InvokeWithDelay({this, [this] { PerformFriendWorkerStep(); }}, friendWorkerDelaySecond);
    }
    CountDown(player.PayDayCounter, dt);
    // Holds in a single frame: the next one finds the counter at zero and takes the branch below.
    if (player.PayDayCounter == 0) UIManager::Instance()->HideFriendFarmersModePopup();
  } else if (HasFriendFarmers()) {
    showPayDayPopup = true;
  }
  if (Mode == FarmMode::AddFriendFarmers) {
    UIManager::Instance()->PayDayCounterFarmerMode->SetText(player.PayDayCounterString());
  }
  CountDown(startTimeOut, dt);
  if (Mode == FarmMode::Harvest) return;  // The popup leads to another mode, which would leave the harvest half done.
  if (startTimeOut == 0 && PayDayPopupIsDue() && !PopupManager::PopupIsShown()) ShowPayDayPopup();
}

}  // namespace ludrel
