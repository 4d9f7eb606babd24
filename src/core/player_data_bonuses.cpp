// The permanent bonuses that the player owns, and what they add up to.
#include <algorithm>
#include <functional>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/tutorial/tutorial_manager.h"

namespace ludrel {
namespace {

// Keeps the permanent bonuses in two forms, ids for the save and catalogue pointers for
// calculation, and folds the pointers into multipliers, cuts and storage extras. `InitBonuses`
// rebuilds the pointers from the ids after a load, and `GainBonus` extends both. The getters cache
// nothing and walk the list on each call, so a new bonus counts from the next query, while plots
// have to be told to refresh.
constexpr double kBaseShareStrength = 0.02;
constexpr float kFullStorageSeconds = 86400;

Bonus* FindIn(const Bonus::List& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, &Bonus::id);
  return found == list.end() ? nullptr : *found;
}

// Entries sold on their own are searched before the members of bundles, so a member is reached
// only when no top-level list has its id. Gives null for an unknown id.
Bonus* FindInCatalogue(const std::string& id) {
  for (const Bonus::List* list : {&Bonus::BuyItems, &Bonus::IAPItems, &Bonus::Bundles}) {
    if (Bonus* bonus = FindIn(*list, id)) return bonus;
  }
  for (const Bonus* bundle : Bonus::Bundles) {
    if (Bonus* member = FindIn(bundle->Bundle, id)) return member;
  }
  return nullptr;
}

void RefreshAffectedPlots(const Bonus& bonus) {
  if (bonus.IsGlobal()) return GameManager::RefreshAllBonusValues();
  // A positive area selects the plot by area; otherwise the kind of plot decides.
  IncomeMaker* plot =
      bonus.ForArea > 0 ? GameManager::GetIncomeMaker(bonus.ForArea) : GameManager::GetIncomeMaker(bonus.ForType);
  if (!plot) return;
  bonus.Type == BonusType::AddUnits ? plot->RefreshMilestoneValues() : plot->RefreshBonusValues();
}

// Area 0 stands for everywhere: a bonus for area 3 fits area 3 but not 4, and one for area 0 fits
// both.
bool Fits(const Bonus& bonus, int area) { return bonus.ForArea == 0 || bonus.ForArea == area; }

/// Income multipliers of this kind add up among themselves; all others multiply.
bool IsGlobalForBucks(const Bonus& bonus) { return bonus.Currency == GameCurrency::Bucks && bonus.ForArea == 0; }

bool Any(const Bonus&) { return true; }

/// Combines the values of the bonuses of one type that pass the test.
template <typename Number>
Number Fold(const Bonus::List& bonuses, BonusType type, Number result, auto combine, auto test) {
  // The starting value is also the answer when nothing matches, so products must start from 1 and
  // sums from 0. Its type decides the precision of the calculation.
  for (const Bonus* bonus : bonuses) {
    if (bonus->Type == type && test(*bonus)) result = combine(result, Number(bonus->Value));
  }
  return result;
}

float AreaCut(const Bonus::List& bonuses, BonusType type, int area) {
  // The values are factors that remain after the cut: 0.5 and 0.8 together give 0.4.
  return Fold(bonuses, type, 1.f, std::multiplies(), [area](const Bonus& bonus) { return Fits(bonus, area); });
}

float ExtraStorage(const Bonus::List& bonuses, BonusType type, float when_maximized) {
  // One maximizing bonus replaces the sum of the others instead of adding to it.
  if (std::ranges::count(bonuses, BonusType::MaximizeStorage, &Bonus::Type) > 0) return when_maximized;
  return Fold(bonuses, type, 0.f, std::plus(), Any);
}

}  // namespace

void PlayerData::InitBonuses() {
  // Emptied first, so that a repeated call does not count bonuses twice. An id listed twice does
  // yield two pointers, and both count.
  gainedBonuses.clear();
  for (const std::string& id : GainedBonusIds) {
    Bonus* bonus = FindInCatalogue(id);
    if (!bonus) {
      Log("Save: the catalogue has no bonus {}", id);
      continue;
    }
    gainedBonuses.push_back(bonus);
    if (bonus->IsBundle()) GainPermanentBonusBundle(bonus);
  }
}

bool PlayerData::HasGainedBonus(const std::string& id) const { return std::ranges::count(GainedBonusIds, id) > 0; }

void PlayerData::GainPermanentBonusBundle(Bonus* bundle) {
  // Kept as a set, so recording the same bundle again changes nothing.
  if (bundle->IsPermanent()) PermanentBonusesBought.insert(bundle->id);
}

void PlayerData::GainBonus(Bonus* bonus) {
  if (bonus->IsPermanent()) {
    // There is no test for an earlier purchase: an income bonus of 3 gained twice is stored twice
    // and multiplies by 9.
    GainedBonusIds.push_back(bonus->id);
    gainedBonuses.push_back(bonus);
    // Comes after the lists have grown, because the plots' new values are to include this bonus.
    RefreshAffectedPlots(*bonus);
    if (bonus->IsBundle()) GainPermanentBonusBundle(bonus);
  }
  if (!bonus->OpenObject.empty() && std::ranges::count(OpenedObjects, bonus->OpenObject) == 0) {
    OpenedObjects.push_back(bonus->OpenObject);
  }
  if (bonus->IsSingleBoxForCoins()) ++BoxForCurrencyExchangeCounter;
  // The tutorial is only consulted once both managers exist and initialisation is over.
  if (TutorialManager::Instance() && GameManager::Instance() && !GameManager::Instance()->InitInProcess) {
    TutorialManager::Instance()->TryFinishTutorStep(false);
  }
}

float PlayerData::GetPriceCutForArea(int area) const { return AreaCut(gainedBonuses, BonusType::DecreasePrice, area); }

float PlayerData::GetTimeCutForArea(int area) const { return AreaCut(gainedBonuses, BonusType::DecreaseTime, area); }

RollingNumber PlayerData::GetIncomeMultiplierForArea(int area) const {
  // A coin bonus of 2 and an area bonus of 3 give 6. A bucks bonus for all areas is left out here
  // and reported by `GetBucksIncomeMultiplier`.
  return Fold(gainedBonuses, BonusType::MultiplyIncome, 1.0, std::multiplies(),
              [area](const Bonus& bonus) { return Fits(bonus, area) && !IsGlobalForBucks(bonus); });
}

float PlayerData::GetBucksIncomeMultiplier(bool ZeroIsValid) const {
  // These add up, so 2 and 3 give 5, not 6. With none owned the sum is 0, which becomes a neutral
  // 1 unless the caller asks for the bare sum.
  const float sum = Fold(gainedBonuses, BonusType::MultiplyIncome, 0.f, std::plus(), IsGlobalForBucks);
  return sum == 0 && !ZeroIsValid ? 1 : sum;
}

RollingNumber PlayerData::GetSharesIncomeMultiplier() const {
  // Bonuses add to the base: two of 0.01 raise 0.02 to 0.04.
  const double strength = Fold(gainedBonuses, BonusType::SharesStrength, 0.0, std::plus(), Any) + kBaseShareStrength;
  return strength == 0 ? kBaseShareStrength : strength;
}

float PlayerData::GetExtraStoragePercents() const {
  // When maximized, the extra is whatever the base lacks to reach 1: a base of 0.25 gets 0.75.
  return ExtraStorage(gainedBonuses, BonusType::AddStoragePercents, 1 - DbManager::LudrelStoragePercents());
}

float PlayerData::GetExtraStorageSeconds() const {
  // Here the extra fills the base up to a full day: 7200 seconds get 79200 more.
  return ExtraStorage(gainedBonuses, BonusType::AddStorageSeconds,
                      kFullStorageSeconds - DbManager::LudrelStorageSeconds());
}

}  // namespace ludrel
