/*
 * Builds the fixed key list of each balance table and passes it, with the table's name, to the
 * constructor. Small helpers generate the regular runs of keys, and `operator+` joins them in
 * order. That order matters as much as the spelling: the position of a key is the position of its
 * row, and `Load` rejects a file whose lines differ from it. Adding a key therefore means adding
 * the matching line to the CSV file as well.
 */
#include "data/tables/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "data/enum_names.h"

// Saved games refer to these keys: never rename or reorder them.
namespace ludrel {
namespace {

using Keys = std::vector<std::string>;

// Sizes the list of last numbers in `NumberedByArea` and sets the number of milestone groups.
constexpr int kAreas = 9;

// Takes the left side by value, so a chain of joins extends temporaries and leaves named lists
// untouched. Duplicates are kept.
Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// The endings of one call share a single type, either all numbers or all text, because `Ending` is
// deduced from the whole list.
template <typename Ending>
Keys Prefixed(std::string_view prefix, std::initializer_list<Ending> endings) {
  Keys keys;
  for (const Ending& ending : endings) keys.push_back(fmt::format("{}{}", prefix, ending));
  return keys;
}

// Both ends are included: 100 to 4600 in steps of 100 gives 46 keys. A `first` above `last` gives
// none.
Keys Numbered(std::string_view prefix, int first, int last, int step = 1) {
  Keys keys;
  for (int number = first; number <= last; number += step) keys.push_back(fmt::format("{}{}", prefix, number));
  return keys;
}

/// Shop items are numbered through all areas; `last_numbers` holds the number that each area ends on.
Keys NumberedByArea(std::string_view prefix, const std::array<int, kAreas>& last_numbers) {
  Keys keys;
  for (int area = 1; area <= kAreas; ++area) {
    // The count of keys so far gives the next number, so numbering does not restart per area. With
    // ends 9 and 28, area 1 has "id_Shares_1_1" to "id_Shares_1_9" and area 2 goes on with
    // "id_Shares_2_10". The ends must rise, or an area gets no keys.
    const int first = static_cast<int>(keys.size()) + 1;
    keys = keys + Numbered(fmt::format("{}{}_", prefix, area), first, last_numbers[area - 1]);
  }
  return keys;
}

Keys AchievementKeys() {
  Keys keys = Prefixed("unlockPlotX", {3, 6, 9}) +
              Prefixed("farmEarningsX1E_", {7, 9, 12, 15, 21, 27, 33, 39, 45, 51}) +
              Prefixed("ToAllX", {25, 50, 100, 200, 400, 800, 1000, 2000, 3000, 4000}) +
              Prefixed("exchangeX", {1, 5, 10, 50, 100});
  // Coin and share keys alternate for each count: "coinUpgradeX1", "sharesUpgradeX1",
  // "coinUpgradeX10" and so on. Two separate runs would change the positions.
  for (const int count : {1, 10, 50, 100}) {
    keys = keys + Prefixed("coinUpgradeX", {count}) + Prefixed("sharesUpgradeX", {count});
  }
  return keys + Prefixed("playerLvlX", {5, 10, 20, 50, 100, 200}) + Keys{"TenThousBucks", "AllStationsAuto"};
}

Keys LevelKeys() {
  // 81 keys in rising order. The numbers here are only part of the key text; the row's `_XP` is a
  // column of its own, so new values in the file do not alter the keys.
  return Prefixed(
      "id_xp_",
      {0,       100,     200,     391,     746,     1390,    2527,    4479,    7735,     13006,   21278,   33843,
       52287,   78404,   113999,  160568,  218854,  288340,  366768,  449841,  531262,   603248,  657540,  683842,
       711196,  739644,  769230,  799999,  831999,  865279,  899890,  935886,  973321,   1012254, 1052744, 1094854,
       1138648, 1184194, 1231562, 1280824, 1332057, 1385339, 1440753, 1498383, 1558318,  1620651, 1685477, 1752896,
       1823012, 1895932, 1971769, 2050640, 2132666, 2217973, 2306692, 2398960, 2494918,  2594715, 2698504, 2806444,
       2918702, 3035450, 3156868, 3283143, 3414469, 3551048, 3693090, 3840814, 3994447,  4154225, 4320394, 4493210,
       4672938, 4859856, 5054250, 5256420, 5466677, 5685344, 5912758, 6149268, 553434120});
}

Keys MilestoneKeys() {
  Keys keys;
  for (const std::string& area : Numbered("id_mile_", 1, kAreas)) {
    const std::string prefix = area + "_";
    // Each area has 2 + 46 + 2 = 50 keys, from "id_mile_1_25" to "id_mile_1_10000" for the first,
    // which makes 450 in all.
    keys = keys + Prefixed(prefix, {25, 50}) + Numbered(prefix, 100, 4600, 100) + Prefixed(prefix, {8000, 10000});
  }
  return keys;
}

Keys StoreKeys() {
  Keys keys = Numbered("cash_000", 1, 5);
  // The bundle number is padded to three digits, giving "offer_002_1" up to "offer_010_5". With
  // the five cash keys that makes 50.
  for (int bundle = 2; bundle <= 10; ++bundle) keys = keys + Numbered(fmt::format("offer_{:03}_", bundle), 1, 5);
  return keys;
}

Keys PlotKindKeys() {
  Keys keys;
  for (const std::string& plant :
       Prefixed("id_", {"Coal", "Geo", "Wind", "Oil", "Heat", "Gas", "Hydro", "Sun", "Nuke"})) {
    // No separator before the number: "id_Coal1", "id_Coal2", "id_Coal3", then "id_Geo1".
    keys = keys + Numbered(plant, 1, 3);
  }
  return keys;
}

Keys StorageKeys() {
  Keys keys;
  // Taken from the enum's names, so renaming a value in `rowIds` also changes the key expected in
  // the file.
  for (const auto id : EnumValues<LudrelStorageData::rowIds>()) keys.push_back(ToString(id));
  return keys;
}

}  // namespace

// The class name becomes the table's name and, through `FileName`, its file: `EconomyData` reads
// "balance/EconomyData.csv". Renaming a class thus needs the file renamed too. In the lists below,
// the coin and share keys past the ninth area carry no area number, and the coin ones have a
// double underscore, as in "id_Coins__253" against "id_Shares_122".
#define TABLE(name, ...) \
  name::name() : Table(#name, __VA_ARGS__) {}

// clang-format off
TABLE(AchievementsData, AchievementKeys())
TABLE(BonusObjectsData,
      Prefixed("id_", {"Recycle", "Coal", "Geo", "Wind", "Sun", "Water", "Oil", "Heat", "Gas", "Nuke", "AllElements"}))
TABLE(BucksBonusData, Numbered("id_Bucks_", 1, 9))
TABLE(CheatersObjectsData, Numbered("id_", 1, 11))
TABLE(CoinsBonusData,
      NumberedByArea("id_Coins_", {28, 56, 84, 112, 140, 168, 196, 224, 252}) + Numbered("id_Coins__", 253, 320))
TABLE(DailyRewardsData, Numbered("day_", 1, 28))
TABLE(DifferentSettingsData,
      Prefixed("id_", {"EcoReduceCoeff", "tutorStepToOnPushNotification", "BucksForAllElementsX2"}))
TABLE(EconomyData, Numbered("id_Economy_", 1, 9))
TABLE(ExperienceData, LevelKeys())
TABLE(FacebookGifts, Numbered("id_Gifts_", 1, 16))
TABLE(GlobalObjectBonusesData,
      Prefixed("id_Bonus_", {"Recycle", "Coal", "Geo", "Wind", "Oil", "Heat", "Gas", "Water", "Sun", "Nuke"}))
TABLE(HotOffersGraphData, Numbered("Node", 0, 16))
TABLE(IAPData, StoreKeys())
TABLE(IncomeMakersData, PlotKindKeys())
TABLE(LudrelStorageData, StorageKeys())
TABLE(MilestonesData, MilestoneKeys())
TABLE(PlaneBonusesData,
      Prefixed("bonus_", {"1_1", "2_1", "3_1", "4_1", "5_1"}) + Prefixed("super_", {"1_1", "1_2", "2_1", "2_2"}) +
      Prefixed("chance_", {"bonus", "super"}))
TABLE(QuestsKeepEcoData, Numbered("keepeco_", 1, 45))
TABLE(QuestsVisitStockData, Numbered("visitstock_", 1, 6))
TABLE(QuestsWorkersHireData, Numbered("workershire_", 1, 33))
TABLE(SharesBonusData,
      NumberedByArea("id_Shares_", {9, 28, 46, 62, 78, 90, 101, 111, 121}) + Numbered("id_Shares_", 122, 198))
TABLE(TestersObjectsData, Numbered("id_", 1, 13))
TABLE(TutorialBonusData, Prefixed("id_TuturBonus_", {"Gain900", "Gain16M", "UnlockArea6", "UnlockArea9", "BuyDraw"}))
// clang-format on

}  // namespace ludrel
