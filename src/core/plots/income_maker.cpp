/*
 * Holds a plot's set-up and the figures worked out from it: cycle length, unit price, milestones
 * and eco. Both Init overloads fill the saved record first and then the cached multipliers, which
 * the speed, price and income sums read without asking the player's data again, so whoever changes
 * bonuses, units or friends has to call the matching refresh. FindEconomy supplies the base
 * figures by kind, or by area while the plot has no kind, and SetEcoScore keeps the score in range
 * and tells the quests.
 */
#include "core/plots/income_maker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker_ui.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/quests/quests_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kIncomePerFriend = 0.02f;

/// All three grades of a plant sound alike: "Coal2" hums "plant_coal".
std::string PlantSoundName(const std::string& type) {
  std::string name = "plant_" + type.substr(0, type.size() - 1);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

void IncomeMaker::OnCreate() {
  GameManager::AddIncomeMaker(this);
  AudioCtrl = node().Get<AudioSource>();
}

void IncomeMaker::Start() {
  if (AudioCtrl) AudioCtrl->SetMute(PlayerData::Instance()->MuteSFX);
}

void IncomeMaker::Init(const std::string& /*type*/, bool unlocked, int units, bool reInit) {
  HarvestTaps = 0;
  IncomeSum = 0;
  Type = DbManager::GetCurrentUnlockedIncomeMaker(Area);
  if (!reInit) IncomeUI->InstantiateIncome(Type);
  SetEcoScore(FarmSettings::EcoScoreStartValue);
  UnitsCount = units;
  Unlocked = unlocked;
  if (const IncomeMakerEconomy* economy = FindEconomy()) EcoPrice = economy->EcoPrice;
  // These lookups read Type, Area and UnitsCount, so they have to follow the assignments above.
  RefreshBonusValues();
  RefreshMilestoneValues();
  IncomeUI->Init(Unlocked, Economy());
  RefreshFriendFarmerValues();
}

void IncomeMaker::Init(const IncomeMakerRecord& saved) {
  const int area = Area;
  if (saved.Area != area) Log("Area should be the same in case of IncomeMaker update");
  // The assignment replaces every field of the record, Area included, so the plot's own area is
  // kept aside and put back; a record from another area is logged but still loaded.
  static_cast<IncomeMakerRecord&>(*this) = saved;
  Area = area;
  HarvestTaps = 0;
  IncomeUI->InstantiateIncome(Type);
  RefreshBonusValues();
  RefreshMilestoneValues();
  IncomeUI->Init(Unlocked, Economy());
  IncomeUI->UpdateType(Type, true);
  RefreshFriendFarmerValues();
  StartPlantSound();
}

void IncomeMaker::StartPlantSound() {
  if (Type.empty() || !AudioCtrl) return;
  if (AudioCtrl->clip.empty()) AudioCtrl->clip = PlantSoundName(Type);
  AudioCtrl->Play();
}

void IncomeMaker::RefreshBonusValues() {
  const PlayerData& player = *PlayerData::Instance();
  bucksIncomeMultiplier = player.GetBucksIncomeMultiplier(false);
  sharesIncomeMultiplier = player.GetSharesIncomeMultiplier();
  areaIncomeMultiplier = player.GetIncomeMultiplierForArea(Area);
  shoeBoxIncomeMultiplier = player.GetDrawingBonusMultiplier(Type);
  areaTimeCut = player.GetTimeCutForArea(Area);
  priceCut = player.GetPriceCutForArea(Area);
  autoProgress = std::ranges::any_of(player.GainedBonuses(), [this](const Bonus* bonus) {
    return bonus->Type == BonusType::AutoProgress && bonus->ForArea == Area;
  });
}

void IncomeMaker::RefreshMilestoneValues() {
  areaMilestoneTimeCut = Bonus::GetMilestoneTimeCutForArea(Area, UnitsCount);
  typeMilestoneTimeCut = Bonus::GetMilestoneTimeCutForIncomeMaker(Type, UnitsCount);
  areaMilestoneIncomeMultiplier = Bonus::GetMilestoneIncomeMultiplierForArea(Area, UnitsCount);
  typeMilestoneIncomeMultiplier = Bonus::GetMilestoneIncomeMultiplierForIncomeMaker(Type, UnitsCount);
}

void IncomeMaker::RefreshFriendFarmerValues() {
  // Only the extra share is kept: 5 friends give 0.1, and the income formula adds the 1.
  friendFarmersIncomeMultiplier = static_cast<float>(FriendFarmers.size()) * kIncomePerFriend;
  IncomeUI->UpdateFriendFarmers(static_cast<int>(FriendFarmers.size()));
}

void IncomeMaker::UpdateType(const std::string& newType, bool setActive) {
  UnitsCount = 1;
  Type = newType;
  ecoScore = FarmSettings::EcoScoreStartValue;
  // Type is already the new kind here, so this is its price and not the old one's.
  EcoPrice = Economy().EcoPrice;
  // A drawing may have raised the grade since the waiting plant was made.
  if (!IncomeMakerUI::PlantWaits(Type)) IncomeUI->InstantiateIncome(Type);
  IncomeUI->UpdateType(Type, setActive);
  RefreshBonusValues();
  BonusManager::UpdateAllControllers();
  QuestsManager::Instance()->EvaluateQuests(EQuestGroup::Unknow, false);
}

bool IncomeMaker::Lock() {
  if (!Unlocked) {
    Log("Already locked {}!", Type);
    return false;
  }
  Unlocked = false;
  IncomeSum = 0;
  if (!GameManager::CanHarvest() || BonusManager::HarvestButtonHidden()) {
    UIManager::Instance()->HarvestButton->Play("HarvestButtonHide");
  }
  IncomeUI->Lock();
  return false;
}

// The result is null when the catalogue has no entry; Economy turns that into an exception.
const IncomeMakerEconomy* IncomeMaker::FindEconomy() const {
  return Type.empty() ? DbManager::GetDefaultEconomyForArea(Area) : DbManager::GetEconomyForIncomeMaker(Type);
}

const IncomeMakerEconomy& IncomeMaker::Economy() const {
  if (const IncomeMakerEconomy* economy = FindEconomy()) return *economy;
  throw std::out_of_range("No economy for area " + std::to_string(Area) + " of kind \"" + Type + "\"");
}

float IncomeMaker::IncomeSpeed() const {
  // The cuts are factors, not amounts taken off: a 10 second cycle with cuts of 0.5, 1 and 1 lasts
  // 5 seconds.
  return Economy().BasicIncomeSpeed * areaTimeCut * areaMilestoneTimeCut * typeMilestoneTimeCut;
}

int IncomeMaker::CurrentLevel() const { return Bonus::GetCurrentMilestoneForArea(Area, UnitsCount); }

int IncomeMaker::NextLevel() const { return Bonus::GetNextMilestoneForArea(Area, UnitsCount); }

float IncomeMaker::BuildProgress() const {
  const int current = CurrentLevel(), next = NextLevel();
  // With milestones at 25 and 50, 30 units give 5 / 25 = 0.2. The test also keeps the division
  // from a zero or negative span.
  return next > current ? static_cast<float>(UnitsCount - current) / static_cast<float>(next - current) : 1;
}

RollingNumber IncomeMaker::CurrentUnitPrice() const {
  const IncomeMakerEconomy& economy = Economy();
  // Made from a plain number, a factor within 0.001 of a whole one snaps to it: deep cuts would make units free.
  constexpr int kCutDigits = 6;
  // A cut of 0.0005 goes in as 500 and -6, so the number handed over is far from the range that
  // snaps.
  const RollingNumber cut = RollingNumber::Create(priceCut * std::pow(10.0, kCutDigits), -kCutDigits);
  // The plot's first unit comes with it, so at 1 unit the price is BasicPrice and at 4 it is
  // BasicPrice times the multiplier cubed, both before the cut; the floor of 0 treats a plot
  // without units like one with a single unit.
  return economy.BasicPrice * RollingNumber::Pow(economy.PriceMultiplier, std::max(0, UnitsCount - 1)) * cut;
}

bool IncomeMaker::CanBeUnlocked() const {
  return GameManager::Mode == FarmMode::Collect && !Unlocked &&
         PlayerData::Instance()->GetMoney(GameCurrency::Coins) >= Economy().MoneyToUnlock;
}

bool IncomeMaker::HarvestFinished() const {
  return Unlocked && GameManager::Mode == FarmMode::Harvest && HarvestTaps == FarmSettings::TapsToHarvest;
}

// Adding zero turns the -0 of a score just below nought into 0.
double IncomeMaker::EcoScore() const { return std::nearbyint(ecoScore) + 0.0; }

void IncomeMaker::SetEcoScore(double score) {
  ecoScore = std::clamp<double>(score, -FarmSettings::EcoScoreLimit, FarmSettings::EcoScoreLimit);
  // The cast cuts towards zero, so a fall from 7.9 to 7.2 is silent and one to 6.9 wakes the
  // quests. They run after ecoScore is stored and so can see the new value.
  const int whole = static_cast<int>(ecoScore);
  if (whole != oldEcoScore) QuestsManager::Instance()->EvaluateQuests(EQuestGroup::Unknow, false);
  oldEcoScore = whole;
}

// A score of 25 gives 1.25, and -25 gives 0.75.
double IncomeMaker::EcoMultiplier() const { return Unlocked ? EcoMultiplierAt(ecoScore) : 1; }

std::string IncomeMaker::EcoTimeLeft() const {
  const TimeSpan left = PlayerData::Instance()->maxEcoTime;
  return Format(TF::Get("Timers.HM"), left.Hours(), left.Minutes());
}

}  // namespace ludrel
