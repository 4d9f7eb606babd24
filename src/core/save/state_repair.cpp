/*
 * Checks a loaded player against the game's tables and limits, and corrects it in place.
 * Collections are filtered by `Keep`, while numbers are brought into range by `Bound` and its
 * overloads. Entries are filtered before their contents are repaired, because those repairs look
 * things up by area or kind. The tables have to be filled first: with an empty `TypeAreas`, for
 * example, every gained drawing would be dropped as unknown.
 */
#include "core/save/state_repair.h"

#include <algorithm>
#include <set>

#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "data/logic_settings.h"
#include "engine/engine.h"

namespace ludrel {
namespace {

/// Far above anything reached by playing, and far enough below the end of an int to add to and to sum over the plots.
constexpr int kLargest = 200'000'000;

/// A NaN becomes `low`.
template <typename Number>
void Bound(Number& value, std::type_identity_t<Number> low = 0, std::type_identity_t<Number> high = kLargest) {
  // A NaN fails both comparisons and so gets past this line, and it fails `value > high` below as
  // well, which is how it ends at `low`. With the default range, 250'000'000 becomes 200'000'000
  // and -5 becomes 0.
  if (value >= low && value <= high) return;
  Log("Save: {} is out of range", value);
  value = value > high ? high : low;
}

// Sets no upper limit, since amounts of this type may grow far beyond `kLargest`. The sign of
// `Number` is the sign of the whole amount.
void Bound(RollingNumber& amount) {
  if (amount.Number >= 0) return;
  Log("Save: an amount is negative");
  amount = 0;
}

// Iterators of this map give only const access to the entry, so the value has to be changed
// through `value()`. Keys are left alone.
template <typename Key, typename Value>
void Bound(tsl::ordered_map<Key, Value>& map) {
  for (auto entry = map.begin(); entry != map.end(); ++entry) Bound(entry.value());
}

// Picks the fitting overload of `Bound` for each argument, always with the default range. A number
// with other limits needs its own call to `Bound`.
template <typename... Values>
void BoundEach(Values&... values) {
  (Bound(values), ...);
}

/// Keeps the elements of a list, or the entries of a map, that pass the test.
template <typename Collection>
void Keep(Collection& collection, const char* what, auto test) {
  // Builds a second collection instead of erasing, so one body serves both lists and maps, and the
  // order is kept. The test runs exactly once per element, from first to last, which the duplicate
  // checks in `RepairAreas` rely on.
  Collection kept;
  for (const auto& element : collection) {
    if (test(element)) kept.insert(kept.end(), element);
  }
  if (kept.size() < collection.size()) Log("Save: dropped {} unusable {}", collection.size() - kept.size(), what);
  collection = std::move(kept);
}

bool IsArea(int area) { return area >= 1 && area <= FarmSettings::MaxArea; }

// Expects a valid `Area`, since the replacement for an unknown kind is looked up by it.
void RepairPlot(IncomeMakerRecord& plot) {
  if (!DbManager::TypeAreas.contains(plot.Type)) {
    Log("Save: area {} has the unknown kind {}", plot.Area, plot.Type);
    plot.Type = DbManager::GetDefaultIncomeMakerForArea(plot.Area);
  }
  BoundEach(plot.IncomeSum, plot.IncomeCounter, plot.EcoPrice);
  // Only unlocked plots get this far, and such a plot has at least one unit.
  Bound(plot.UnitsCount, 1);
  Bound(plot.ecoScore, -2 * FarmSettings::EcoScoreLimit, 2 * FarmSettings::EcoScoreLimit);
  // Looked up after the kind has been repaired, and null when the kind has no economy. A negative
  // `EcoPrice` was set to zero above, so it too is replaced by the table's price here.
  const IncomeMakerEconomy* economy = DbManager::GetEconomyForIncomeMaker(plot.Type);
  if (plot.EcoPrice.IsZero() && economy) plot.EcoPrice = economy->EcoPrice;
}

// The first unlocked plot of an area wins, because `insert` reports false for a repeated area. The
// order of the conditions matters: a locked plot is rejected before it can claim its area, so a
// locked plot 3 followed by an unlocked plot 3 leaves the second one.
void RepairAreas(PlayerData& player) {
  std::set<int> with_plot, unlocked;
  Keep(player.IncomeMakers, "plots", [&](const IncomeMakerRecord& plot) {
    return IsArea(plot.Area) && plot.Unlocked && with_plot.insert(plot.Area).second;
  });
  for (IncomeMakerRecord& plot : player.IncomeMakers) RepairPlot(plot);
  Keep(player.UnlockedAreas, "areas", [&](int area) { return IsArea(area) && unlocked.insert(area).second; });
  Keep(player.AreaFriends, "lists of friends", [](const auto& entry) { return IsArea(entry.first); });
}

void RepairDrawings(PlayerData& player) {
  auto& drawings = player.GainedDrawings;
  Keep(drawings, "drawings", [](const auto& entry) { return DbManager::TypeAreas.contains(entry.first); });
  for (auto entry = drawings.begin(); entry != drawings.end(); ++entry) {
    Keep(entry.value(), "pieces", [&](const Drawing& piece) {
      // Only a platinum piece may have a tier above 0.
      const int64_t last_tier = piece.Level == AdditionalBonusLevel::Platinum ? kLargest : 0;
      return piece.IncomeMakerType == entry->first && piece.Level != AdditionalBonusLevel::None &&
             piece.Position >= 0 && piece.Position < piece.PuzzlePositionCount() && piece.PlatinumLevel >= 0 &&
             piece.PlatinumLevel <= last_tier;
    });
    // A kind that has lost all its pieces gets the locked drawing, so no kind is left with an
    // empty list.
    if (entry->second.empty()) entry.value() = PlayerData::LockedDrawing(entry->first);
  }
}

// The two counter maps are keyed by the names of `BoosterBonusType`, and other names are dropped.
// `BonusEarnings` is only brought into range.
void RepairBoosters(PlayerData& player) {
  const auto known = [](const auto& entry) { return TryParseEnum<BoosterBonusType>(entry.first).has_value(); };
  Keep(player.BonusCounters, "boosters", known);
  Keep(player.BonusTimeNotifierCounters, "boosters", known);
  BoundEach(player.BonusCounters, player.BonusTimeNotifierCounters, player.BonusEarnings);
}

void RepairNumbers(PlayerData& p) {
  BoundEach(p.Money, p.BoughtItemsCount, p.Earnings, p.LifetimeEarnings, p.SessionEarnings, p.BucksEarnings,
            p.MarketShares, p.DrawingsCount);
  BoundEach(p.HarvestCounter, p.DailyDoubleCounter, p.PayDayCounter, p.BundleCounter, p.ecoReduceCoeff, p.IdleVolume,
            p.SFXVolume);
  BoundEach(p.LaunchesCount, p.HarvestRounds, p.BoxForCurrencyExchangeCounter, p.rewardedCycles,
            p.dailyDoubleWatchAdNumber, p.dailyDoubleSkipAdNumber, p.planeBonusClickNumber);
  // Ten times the usual limit is 2'000'000'000, which still fits an int.
  Bound(p.experience, 0, 10 * kLargest);
  Bound(p.DrawingParts, 0, static_cast<int>(FarmSettings::MaxDrawingParts) - 1);
  // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping around.
  // Seven rewards would allow -1 to 6.
  Bound(p.rewardedDay, -1, static_cast<int>(Bonus::DailyRewards.size()) - 1);
}

}  // namespace

void RepairState(PlayerData& player) {
  RepairAreas(player);
  RepairDrawings(player);
  RepairBoosters(player);
  RepairNumbers(player);
  // The marker for a finished tutorial is not a step, and would count as one more than there are.
  std::erase(player.TutorialEvents, TutorEvent::TutorOut);
  if (!DbManager::HotOfferDataFullGraph.contains(player.CurrentBundle)) {
    Log("Save: there is no offer {}", player.CurrentBundle);
    player.CurrentBundle = 0;
  }
  // Null settings are valid and skip the check. Otherwise a single problem discards the whole
  // record, as no part of it is repaired.
  if (const auto problem = player.remoteLogicSettings ? player.remoteLogicSettings->FindProblem() : std::nullopt) {
    Log("Save: dropped the remote balance record: {}", *problem);
    player.remoteLogicSettings = nullptr;
    player.installedLogicVersion = PlayerData().installedLogicVersion;  // So that it is fetched again.
  }
}

}  // namespace ludrel
