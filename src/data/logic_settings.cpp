/*
 * Decides whether a balance record can replace the catalogue's numbers. FindProblem runs the
 * checks in a fixed order and returns the text of the first failure, or nothing when all pass. The
 * checks only read the record, and later ones look up keys that earlier ones have proved to be
 * there.
 */
#include "data/logic_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"

namespace ludrel {
namespace {

using Problem = std::optional<std::string>;

// A NaN already fails the comparison; the finite test is there to refuse infinity.
bool IsAboveZero(double number) { return std::isfinite(number) && number > 0; }

bool HasEconomy(const LogicSettings& record, int number) {
  return std::ranges::count(record.Economies, number, &IncomeMakerEconomy::Number) > 0;
}

Problem CheckEconomies(const LogicSettings& record) {
  for (const IncomeMakerEconomy& economy : record.Economies) {
    if (!IsAboveZero(economy.BasicIncomeSpeed)) return fmt::format("economy {} has no cycle time", economy.Number);
    if (!IsAboveZero(economy.PriceMultiplier) || !IsAboveZero(economy.EcoMultiplier)) {
      return fmt::format("economy {} has no price growth", economy.Number);
    }
    // Zero passes here, unlike in the two tests above: an amount may be nothing, but not negative.
    for (const RollingNumber amount :
         {economy.BasicIncome, economy.BasicPrice, economy.EcoPrice, economy.MoneyToUnlock}) {
      if (amount < 0) return fmt::format("economy {} has a negative amount", economy.Number);
    }
  }
  return std::nullopt;
}

Problem CheckKind(const LogicSettings& record, const std::string& kind) {
  if (!record.TypeEconomies.contains(kind) || !HasEconomy(record, record.TypeEconomies.at(kind))) {
    return fmt::format("kind {} has no economy", kind);
  }
  // A kind without an entry gets area 0, which the range test below refuses together with numbers
  // above MaxArea.
  const int area = record.TypeAreas.contains(kind) ? record.TypeAreas.at(kind) : 0;
  if (area < 1 || area > FarmSettings::MaxArea) return fmt::format("kind {} has no area", kind);
  if (!record.TypeInitialStatus.contains(kind)) return fmt::format("kind {} has no initial status", kind);
  if (!record.TypeRarity.contains(kind)) return fmt::format("kind {} has no rarity", kind);
  return std::nullopt;
}

Problem CheckKinds(const LogicSettings& record) {
  // The catalogue's kinds count too: plots and drawings in the saved game refer to them.
  std::vector<std::string> kinds = DbManager::GetIncomeMakerTypes();
  // A kind found in several sources is checked again with the same result, so the list needs no
  // removal of duplicates.
  for (const auto& [kind, area] : record.TypeAreas) kinds.push_back(kind);
  for (const auto& [kind, unlocked] : record.TypeInitialStatus) kinds.push_back(kind);
  for (const std::string& kind : kinds) {
    if (Problem problem = CheckKind(record, kind)) return problem;
  }
  return std::nullopt;
}

Problem CheckAreas(const LogicSettings& record) {
  for (int area = 1; area <= FarmSettings::MaxArea; ++area) {
    // Economy numbers double as area numbers here: area 3 needs an economy whose Number is 3,
    // whatever economies its kinds use.
    if (!HasEconomy(record, area)) return fmt::format("area {} has no economy", area);
    // The lookup with at() cannot throw, because CheckKinds has found an area for each kind in
    // TypeInitialStatus.
    const auto starts_here = [&](const auto& kind) { return kind.second && record.TypeAreas.at(kind.first) == area; };
    if (std::none_of(record.TypeInitialStatus.begin(), record.TypeInitialStatus.end(), starts_here)) {
      return fmt::format("area {} has no starting kind", area);
    }
  }
  return std::nullopt;
}

Problem CheckBoosters(const LogicSettings& record) {
  // The keys are the enumerators' names, AllElements included, so a new or renamed booster makes
  // records without a time under that name unfit.
  for (const BoosterBonusType booster : EnumValues<BoosterBonusType>()) {
    const auto time = record.BonusObjectsTime.find(ToString(booster));
    if (time == record.BonusObjectsTime.end() || !IsAboveZero(time->second)) {
      return fmt::format("booster {} has no time", ToString(booster));
    }
  }
  return std::nullopt;
}

Problem CheckSettings(const LogicSettings& record) {
  const auto decay = record.AnyFloatSettings.find("EcoReduceCoeff");
  // Both settings are optional, and a missing one is no problem. When present, the coefficient
  // must be above zero, while a price of zero is accepted.
  if (decay != record.AnyFloatSettings.end() && !IsAboveZero(decay->second)) return "EcoReduceCoeff is not above zero";
  const auto price = record.AnyIntSettings.find("BucksForAllElementsX2");
  if (price != record.AnyIntSettings.end() && price->second < 0) return "BucksForAllElementsX2 is negative";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LogicSettings::FindProblem() const {
  // Each check relies on those before it.
  for (const auto check : {CheckEconomies, CheckKinds, CheckAreas, CheckBoosters, CheckSettings}) {
    if (Problem problem = check(*this)) return problem;
  }
  return std::nullopt;
}

}  // namespace ludrel
