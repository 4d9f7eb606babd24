// What each step asks for, and the cycle that records it and moves on.
#include "features/tutorial/tutorial_manager.h"

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/plots/income_maker.h"
#include "core/plots/plot_price.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "data/income_maker_economy.h"
#include "data/tables/tables.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "services/analytics/ludrel_event.h"
#include "services/local_notification_wrapper.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene_loader.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

using Step = TutorEvent;

constexpr int kUnitsGoal = 7, kEcoGoal = 50, kPlotsGoal = 6, kOrderVideos = 3;
// The notices after which an order of drawings cannot go on by video.
constexpr std::array kNoOrderVideo{PopupType::NoAds, PopupType::NotConnected, PopupType::SkippedAds,
                                   PopupType::FailedAds};
// GoalIsMet compares the number of active boosters with this for equality, so a change in the
// number of plot boosters must be made here too.
constexpr size_t kPlotBoosters = 9;

/// Zero for a step that is not about holding coins.
int CoinGoal(Step step) {
  switch (step) {
    case Step::Gain15:
      return 15;
    case Step::Gain900:
      return 900;
    case Step::Gain33K:
      return 33'000;
    case Step::Gain16M:
      return 16'000'000;
    default:
      return 0;
  }
}

RollingNumber Coins() { return PlayerData::Instance()->GetMoney(GameCurrency::Coins); }

// An area that has no plot yet counts as locked.
bool IsUnlocked(int area) {
  const IncomeMaker* plot = GameManager::GetIncomeMaker(area);
  return plot && plot->Unlocked;
}

bool AutomatesFirstPlot(const Bonus* bonus) { return bonus->ForArea == 1 && bonus->Type == BonusType::AutoProgress; }

// The factor is not looked at: an income multiplier priced in shares completes IncreaseAll3x
// whatever its value.
bool MultipliesIncomeForShares(const Bonus* bonus) {
  return bonus->Type == BonusType::MultiplyIncome && bonus->Currency == GameCurrency::Shares;
}

bool FirstPlotIsUpgraded() {
  const std::string kind = DbManager::GetCurrentUnlockedIncomeMaker(1);
  return kind == "Coal2" || kind == "Coal3";
}

// Gains the whole price and not the gap: with 30 coins and a price of 100, it asks for 100 and not
// for 70.
void Provide(const RollingNumber& price) {
  if (Coins() < price) GameManager::GainIncome(price);
}

// Plots that are already unlocked are left alone, so UnlockArea6 can run through areas 1 to 6
// without paying for them again. The coins are provided before the unlocking that needs them.
void ForceUnlock(int area) {
  IncomeMaker& plot = *GameManager::GetIncomeMaker(area);
  if (plot.Unlocked) return;
  Provide(plot.Economy().MoneyToUnlock);
  plot.Unlock(false);
}

/// Brings the goal about through the ordinary operations, which then complete the step. False when the step has no
/// such shortcut.
bool ForceGoal(Step step) {
  IncomeMaker& first = *GameManager::GetIncomeMaker(1);
  switch (step) {
    case Step::UnlockArea1:
      first.Unlock(false);
      return true;
    case Step::Plant7Units:
      // The price is read anew in each round, since it can change as units are added. From 5 units
      // the loop builds two more; from 7 or more it builds none.
      for (int units = first.UnitsCount; units < kUnitsGoal; ++units) {
        Provide(PriceToPay(first.CurrentUnitPrice()));
        first.BuildUnit(1);
      }
      return true;
    case Step::UnlockArea2:
      ForceUnlock(2);
      return true;
    case Step::AutoProgress1:
      if (const auto item = std::ranges::find_if(Bonus::BuyItems, AutomatesFirstPlot); item != Bonus::BuyItems.end()) {
        PlayerData::Instance()->GainBonus(*item);
      }
      return true;
    case Step::UnlockArea6:
      for (int area = 1; area <= kPlotsGoal; ++area) ForceUnlock(area);
      return true;
    case Step::Eco50:
      // The loop counts by itself and takes each call as one point: from 47.5 it runs twice and
      // stops at 49.5. It uses <= because GoalIsMet asks for more than 49, so a score of exactly
      // 49 still needs a round.
      for (double score = first.EcoScore(); score <= kEcoGoal - 1; ++score) {
        Provide(PriceToPay(first.EcoPrice));
        first.IncreaseEco(1, false);
      }
      return true;
    default:
      // The whole goal is gained whatever the player holds. A goal of zero means that the step has
      // no coins to reach, and the answer is then false.
      if (CoinGoal(step) > 0) GameManager::GainIncome(CoinGoal(step));
      return CoinGoal(step) > 0;
  }
}

bool ReportsVideo(Step step) {
  return step == Step::Recycle || step == Step::WindBooster || step == Step::HeatBooster || step == Step::WaterBooster;
}

}  // namespace

bool TutorialManager::finishedTutorial() {
  return PlayerData::Instance()->TutorialEvents.size() == FarmSettings::TutorialSteps;
}

TutorEvent TutorialManager::currentTutorialEvent() {
  // Steps are numbered from 1 without gaps, so the number of recorded steps gives the current one:
  // none gives UnlockArea1, two give Plant7Units. A step recorded twice or left out would shift
  // those that follow.
  return static_cast<TutorEvent>(PlayerData::Instance()->TutorialEvents.size() + 1);
}

bool TutorialManager::IsBuyStepActive() {
  const Step step = currentTutorialEvent();
  return MainMenuManager::mainMenuShow &&
         (step == Step::AutoProgress1 || step == Step::IncreaseAll3x || step == Step::BuyDraw);
}

void TutorialManager::OnCreate() {
  if (!Instance()) SetInstance(this);
  tutorAnimator = node().Get<Animator>();
  fingerAnimator = FingerPanel->Get<Animator>();
  TF::ApplyFont({TutorHeaderText, TutorText});
}

void TutorialManager::Start() {
  InitBonuses();
  // The bonuses are read even for a finished tutorial, but the goal panel and the finger are not
  // switched on.
  if (finishedTutorial()) return Destroy(BuildButtonRays);
  TutorGoalObject->SetActive(true);
  FingerRoot->SetActive(true);
}

void TutorialManager::Update() {
  if (finishedTutorial() || SceneLoader::resetInProgress) return;
  LocalNotificationWrapper::Instance()->SwitchOnPushNotification(currentTutorialEvent());
  // The next step is set up here and not in Complete, because the panel must first come to rest.
  if (!isTutorialEventEnd && setupEvent && !AnimationIsPlayed) {
    // The slot is emptied before the call, so the set-up runs once, and a new one stored during
    // the call is kept.
    std::exchange(setupEvent, {})();
    CheckTutorialBonus();
  }
  CountDownTaps();
  TutorGoalObject->SetActive(!MainMenuManager::IsActive && GameManager::Mode != FarmMode::GoogleActivity);
  UpdateFingerRay();
}

void TutorialManager::Later(float seconds, std::function<void()> action, std::function<bool()> gate) {
  GameManager::Instance()->InvokeWithDelay({this, std::move(action)}, seconds, std::move(gate));
}

void TutorialManager::TryFinishTutorStep(bool force) {
  if (finishedTutorial() || GameManager::LoadInProgress) return;
  const Step step = currentTutorialEvent();
  // The first step may complete without being open; the others must have their panel up.
  if ((isTutorialEventEnd || step == Step::UnlockArea1) && GoalIsMet(step)) {
    OnGoalMet(step);
  } else if (!force || ForceGoal(step)) {
    return;
  }
  // While the shop is shown nothing is recorded, and a later check has to do it. OnGoalMet may
  // therefore run more than once for a step.
  if (!MainMenuManager::mainMenuShow) Complete(step);
}

bool TutorialManager::GoalIsMet(TutorEvent step) const {
  const PlayerData& player = *PlayerData::Instance();
  const IncomeMaker* first = GameManager::GetIncomeMaker(1);
  switch (step) {
    case Step::Gain15:
    case Step::Gain900:
    case Step::Gain33K:
    case Step::Gain16M:
      return Coins().RoundSmall(200) >= CoinGoal(step);
    case Step::UnlockArea1:
      return IsUnlocked(1);
    case Step::UnlockArea2:
      return IsUnlocked(2);
    case Step::UnlockArea3:
      return IsUnlocked(3);
    case Step::UnlockArea5:
      return IsUnlocked(5);
    case Step::UnlockArea7:
      return IsUnlocked(7);
    case Step::UnlockArea9:
      return IsUnlocked(9);
    case Step::UnlockArea6:
      // This counts plots and does not ask for area 6 itself.
      return GameManager::IncomeMakersCount() >= kPlotsGoal;
    case Step::Plant7Units:
      return first && first->UnitsCount >= kUnitsGoal;
    case Step::Eco50:
      return first && first->EcoScore() > kEcoGoal - 1;  // Eco wears off, so just under 50 will do.
    case Step::CoalBooster:
      // A running booster is not enough here: the farm must be in collect mode too.
      return BoosterRuns(BoosterBonusType::Coal) && GameManager::Mode == FarmMode::Collect;
    case Step::Recycle:
      return BoosterRuns(BoosterBonusType::Recycle);
    case Step::WindBooster:
      return BoosterRuns(BoosterBonusType::Wind);
    case Step::HeatBooster:
      return BoosterRuns(BoosterBonusType::Heat);
    case Step::WaterBooster:
      return BoosterRuns(BoosterBonusType::Water);
    case Step::AllBoosters:
      return BonusManager::ActiveBonusControllers.size() == kPlotBoosters;
    case Step::AutoProgress1:
      return std::ranges::any_of(player.GainedBonuses(), AutomatesFirstPlot);
    case Step::IncreaseAll3x:
      return std::ranges::any_of(player.GainedBonuses(), MultipliesIncomeForShares);
    case Step::Harvest:
      return player.HarvestRounds == 1;
    case Step::OpenDraw4:
      return FirstPlotIsUpgraded();
    case Step::OrderDraw:
      // A player to whom no video can be shown is let off, and so is one who will not watch: a skipped or failed
      // order would otherwise hold the tutorial here for good.
      return player.DrawingParts == kOrderVideos ||
             std::ranges::any_of(kNoOrderVideo, [](PopupType type) { return PopupManager::IsShown(type); });
    case Step::BuyDraw:
      // The price noted at the start of the step is compared with the present one, and a rise is
      // taken as a purchase: 100 at the start and 120 now meet the goal. Zero means that no price
      // was noted, and a slot without an item has a price of zero, which meets nothing.
      return !startTutorialDrawCount.IsZero() && startTutorialDrawCount < BoxPrice();
    case Step::Finish:
      return player.Reached(Step::AllBoosters);
    case Step::TutorOut:
      break;
  }
  return false;
}

// Taking the offer is enough, so that a video that fails or is skipped holds nobody up.
bool TutorialManager::BoosterRuns(BoosterBonusType type) const {
  const Ref<BonusController> booster = BonusManager::Booster(type);
  // A watched video counts just for the booster that is selected, so one watched for Wind does not
  // complete the Heat step.
  return booster && (booster->IsPerforming() ||
                     (TutorAdEvent == TutorAdEvent::UserWatchedAd && BonusManager::SelectedBonusController == booster));
}

RollingNumber TutorialManager::BoxPrice() const {
  return BuyDrawWithCoin->Item ? BuyDrawWithCoin->Item->Price : RollingNumber();
}

void TutorialManager::OnGoalMet(TutorEvent step) {
  if (step == Step::AutoProgress1 || step == Step::IncreaseAll3x || step == Step::BuyDraw) {
    DisableFinger();
  } else if (step == Step::Recycle) {
    UIManager::Instance()->FacebookButtonAnimator->Play("FBFriendButtonShow");
    UIManager::Instance()->UpdateGifts();
  } else if (step == Step::UnlockArea6) {
    if (GameManager::CanHarvest() && !BonusManager::HarvestButtonHidden()) {
      Later(
          GameManager::wait01Second, [] { UIManager::Instance()->HarvestButton->Play("HarvestButtonShow"); },
          [] { return GameManager::Mode == FarmMode::Collect; });
    }
    // The counter is cleared whether or not the harvest button is due.
    PlayerData::Instance()->HarvestCounter = 0;
  }
}

void TutorialManager::Complete(TutorEvent step) {
  // The step is closed first, so that a check set off by the calls below no longer finds it open.
  isTutorialEventEnd = showFinger = false;
  clickSwitchCount = 0;
  DisableFinger();
  PostTutorStep(step);
  // The video's outcome has to be logged now, because the delayed part below resets TutorAdEvent.
  LudrelEvent::LogTutorialProgress(EventName::Tutorial, step, ReportsVideo(step) ? ToString(TutorAdEvent) : "");
  // From here on currentTutorialEvent answers the next step, so what concerns the finished one
  // uses `step` or comes before this line.
  PlayerData::Instance()->TutorialEvents.push_back(step);
  activeObject = nullptr;
  Later(GameManager::waitOneSecond, [this] {
    TutorAdEvent = TutorAdEvent::AlreadyRegistered;
    // A harvest may have set the next step up meanwhile; it waits for its turn all the same.
    isTutorialEventEnd = false;
    // The set-up is just stored; Update runs it once the panel that is now sent away has come to
    // rest.
    setupEvent = {this, &TutorialManager::SetupCurrentEvent};
    HideTutorial(false, true);
    DeleteColliders();
  });
}

void TutorialManager::InitBonuses() {
  DbManager::TutorialBonuses()->ReadRows([this](const std::string&, const TutorialBonusDataRow& row) {
    // A later row for the same step replaces an earlier one.
    tutorBonusesDictionary[ParseEnum<TutorEvent>(row._TutorialStep)] = RollingNumber::Parse(row._BonusValue);
  });
}

// Taken gifts are recorded by step name, and the popup adds the name when it pays. A gift that was
// shown but not taken is thus offered again, while one that was taken is not.
void TutorialManager::CheckTutorialBonus() {
  const std::string name = ToString(currentTutorialEvent());
  const auto gift = tutorBonusesDictionary.find(currentTutorialEvent());
  if (gift == tutorBonusesDictionary.end()) return;
  if (std::ranges::count(PlayerData::Instance()->tutorialBonusesReceived, name) > 0) return;
  Log("<color=#FF6DA6FF>[TutorialManager]</color> Show popup to gain tutorial bonus {}:{}", name,
      gift->second.ToBigString(2));
  // The order of the values matters: the popup reads the step's name at 0 and the amount at 1.
  PopupManager::Instance()->ShowPopup(PopupType::TutorialBonusPopup, true, false, {name, gift->second});
}

}  // namespace ludrel
