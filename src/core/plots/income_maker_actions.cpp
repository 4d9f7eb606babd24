/*
 * Carries out what a player does to a plot: buying it, adding units, raising eco and harvesting.
 * Paid actions check the money first and leave the plot as it is when that falls short; otherwise
 * they charge the player, change the plot and inform the panel, the tutorial and the analytics.
 * Units go through Grow whether bought or given, so milestones are noticed in one place. Harvest
 * counts taps and leaves the ending to FinishHarvest, which runs after the last tap's animation.
 */
#include <algorithm>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "core/plots/income_unlock_ui.h"
#include "core/plots/plot_price.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_manager.h"
#include "features/quests/quests_manager.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/profit_ui.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

/// The share of the economy's eco price growth that one point brings.
constexpr double kEcoPriceStep = 0.25;

bool TutorialStepIsOneOf(std::initializer_list<TutorEvent> steps) {
  return std::ranges::count(steps, TutorialManager::currentTutorialEvent()) > 0;
}

/// Owning a plant brings its first drawing, complete.
void GrantFirstDrawing(const std::string& type) {
  constexpr AdditionalBonusLevel kLevel = AdditionalBonusLevel::Unlocked;
  std::vector<Drawing>& pieces = PlayerData::Instance()->GainedDrawings[type];
  // One piece of this grade is enough to skip the grant, so buying the same kind again adds no
  // duplicates; pieces of other grades don't count.
  if (std::ranges::count(pieces, kLevel, &Drawing::Level) > 0) return;
  for (int position = 0; position < Drawing::GetPuzzlePositionCount(kLevel); ++position) {
    pieces.push_back({type, position, kLevel, 0});
  }
  if (PuzzleManager::Instance()) PuzzleManager::Instance()->UpdateCard(type);
}

bool ShopHasAffordableItemFor(const IncomeMaker& plot) {
  return std::ranges::any_of(BuyItemController::Controllers, [&](const Ref<BuyItemController>& slot) {
    const Bonus* item = slot ? slot->Item : nullptr;
    // Items priced in bucks or real money never raise the alert, and empty slots are passed over.
    if (!item || item->Currency == GameCurrency::Bucks || item->Currency == GameCurrency::RealMoney) return false;
    return (item->ForArea == plot.Area || item->ForType == plot.Type) &&
           PlayerData::Instance()->GetMoney(item->Currency) >= item->Price;
  });
}

void RefreshHudAfterUnlock(const IncomeMaker& plot) {
  const Ref<UIManager> hud = UIManager::Instance();
  hud->UpdateIncome();
  if (PlayerData::Instance()->DrawingsCount > 0) {
    hud->MainMenu->BoxButtonShow();
    hud->Accounting->ShowAccountingAddButton();
    hud->ShowPuzzlePopupButton();
  }
  hud->UpdateCardMenu();
  if (ShopHasAffordableItemFor(plot)) hud->MainMenu->ShowAlert();
  if (TutorialStepIsOneOf(
          {TutorEvent::CoalBooster, TutorEvent::WindBooster, TutorEvent::HeatBooster, TutorEvent::WaterBooster})) {
    GameManager::Instance()->InvokeWithDelay([] { TutorialManager::Instance()->UpdateRecycleAppearance(true); },
                                             GameManager::wait01Second);
  }
}

}  // namespace

bool IncomeMaker::Unlock(bool /*showRatePopup*/) {
  if (Unlocked) {
    Log("Already unlocked {}!", Type);
    return false;
  }
  if (CanBeUnlocked()) Buy();
  // The save happens even when the plot could not be bought; the return value tells the two cases
  // apart.
  PlayerData::Save();
  return Unlocked;
}

void IncomeMaker::Buy() {
  const Ref<UIManager> hud = UIManager::Instance();
  // Set before UpdateType, which makes the controllers and quests look at the farm again, so
  // whatever they read from this plot shows it as owned.
  Unlocked = true;
  SFX::Unlock();
  UpdateType(DbManager::GetCurrentUnlockedIncomeMaker(Area), true);
  StartPlantSound();
  IncomeUI->Unlock();
  IncomeUI->UnlockPanel->UpdateSubstrate(Type);
  LudrelEvent::LogIncomeMakerUnlocked(Type);
  if (GameManager::CanHarvest() && !BonusManager::HarvestButtonHidden()) hud->HarvestButton->Play("HarvestButtonShow");
  hud->RateMeButtonShow();
  if (!TutorialStepIsOneOf({TutorEvent::Eco50, TutorEvent::Finish})) {
    TutorialManager::Instance()->TryFinishTutorStep(false);
  }

  GameManager::SpendMoney(Economy().MoneyToUnlock);
  ShowBuildProgress();
  std::vector<int>& areas = PlayerData::Instance()->UnlockedAreas;
  // Areas stay unique: a plot that was locked and bought again is not listed twice.
  if (std::ranges::count(areas, Area) == 0) areas.push_back(Area);
  GameManager::UpdateAchievementStatus(AchievementType::UnlockPlot);
  GrantFirstDrawing(Type);

  RefreshHudAfterUnlock(*this);
  WorkerDecorManager::ReInitPositions();
  WelcomeFriendsBack();
  if (Area == GameManager::AreaToUnlockDailyRewards) hud->ShowDailyRewardsButton();
}

void IncomeMaker::WelcomeFriendsBack() {
  auto& parked = PlayerData::Instance()->AreaFriends;
  if (const auto friends = parked.find(Area); friends != parked.end()) {
    // The friends are copied before the erase destroys the entry, and with the entry gone they
    // cannot be handed back twice.
    FriendFarmers = friends->second;
    parked.erase(friends);
  }
  RefreshFriendFarmerValues();
}

void IncomeMaker::BuildUnit(float delta) {
  // The price depends on UnitsCount, so it is read once before Grow, and the same figure is tested
  // and paid.
  const RollingNumber price = CurrentUnitPrice();
  if (!CanPay(price)) return;
  GameManager::SpendMoney(PriceToPay(price));
  SFX::PlantPlus(delta);
  if (const Bonus* milestone = Grow(1)) LudrelEvent::LogMilestone(*milestone, Type);
  IncomeUI->StartParticle(IncomeUI->BuildEcoParticle, IncomeMakerUI::kUnitParticleRow);
  IncomeUI->OnBuildAnim();
  // Comes after Grow, so the popup shows the income with the new unit and any milestone it
  // reached.
  UIManager::Instance()->ShowBonusPopup(TF::Get("HireWorkersIncomeUpdate"), GetIncome(true, true).ToString(), 0, 0);
  TutorialManager::Instance()->TryFinishTutorStep(false);
  GameManager::UpdateAchievementStatus(AchievementType::BuildUnits);
  GameManager::SetCurrentIncomeMaker(this);
  QuestsManager::Instance()->EvaluateQuests(EQuestGroup::WorkersHire, false);
  LudrelEvent::LogWorkersBuy(Area);
}

void IncomeMaker::AddUnits(int units) {
  Grow(units);
  QuestsManager::Instance()->EvaluateQuests(EQuestGroup::WorkersHire, false);
}

const Bonus* IncomeMaker::Grow(int units) {
  const int levelBefore = CurrentLevel();
  UnitsCount += units;
  const Bonus* milestone = nullptr;
  // A large step can pass several milestones: with marks at 10 and 25, going from 8 to 27 units
  // reports only 25. The milestone multipliers are refreshed just here, when a new mark is
  // reached.
  if (CurrentLevel() > levelBefore) {
    milestone = Bonus::GetCurrentMilestoneBonusForArea(Area, CurrentLevel());
    UIManager::Instance()->ShowBonusPopup(milestone->GetBonusString(), -1);
    RefreshMilestoneValues();
  }
  ShowBuildProgress();
  return milestone;
}

void IncomeMaker::IncreaseEco(float soundDelay, bool forAd) {
  // An ad waives the price but not the limit. The rounded score is compared, so with a whole limit
  // a plot 0.4 below it already counts as full.
  if ((!forAd && !CanPay(EcoPrice)) || EcoScore() >= FarmSettings::EcoScoreLimit) return;
  if (!forAd) GameManager::SpendMoney(PriceToPay(EcoPrice));
  ecoScore += 1;  // The next frame's eco step clamps it and tells the quests.
  // Growth is damped to a quarter: an EcoMultiplier of 1.2 raises the price by 0.25 * 0.2, or 5%,
  // and points gained from ads raise it too.
  EcoPrice *= 1 + kEcoPriceStep * (Economy().EcoMultiplier - 1);
  IncomeUI->StartParticle(IncomeUI->BuildEcoParticle, IncomeMakerUI::kEcoParticleRow);
  IncomeUI->OnEcoAnim();
  SFX::PlantPlus(soundDelay);
  if (TutorialStepIsOneOf({TutorEvent::Eco50})) {
    TutorialManager::Instance()->UpdateEcoMode(true);
    TutorialManager::Instance()->TryFinishTutorStep(false);
  }
  LudrelEvent::LogEcoBuy(Area, static_cast<int>(EcoScore()));
}

void IncomeMaker::Harvest() {
  // Taps made while the last animation plays are ignored, because the count has already reached
  // its target.
  if (HarvestFinished()) return;
  StopHarvest = false;
  auto& waitingPlants = GameManager::Instance()->incomeModels;
  for (const auto& [name, plant] : waitingPlants) Destroy(plant);
  waitingPlants.clear();
  TryFindDrawingBox(FarmSettings::DrawingExchangeChance);
  // With 3 taps needed, the first and second play the pre-harvest animation and return; the third
  // goes on to the final one.
  if (++HarvestTaps < FarmSettings::TapsToHarvest) {
    SFX::Collect(Type);
    IncomeUI->OnPreHarvestAnim(kAnimationKind);
    return;
  }
  GameManager::Instance()->InvokeAfterAnim(IncomeUI->PlantAnimator, std::string("Harvest_") + kAnimationKind,
                                           {this, [this](float) { FinishHarvest(); }}, 2);
}

void IncomeMaker::FinishHarvest() {
  WorkerDecorManager::Instance()->UpdateFarmMode();
  IncomeUI->FinishHarvest();
  IncomeCounter = 0;
  if (!StopHarvest) GameManager::TryFinishHarvesting();
  if (AudioCtrl) AudioCtrl->Stop();
}

}  // namespace ludrel
