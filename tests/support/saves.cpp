/*
 * Builds saved games as JSON values in memory. FarmSave makes the base, and the two other saves
 * start from it and add to or replace its keys, so a change to the base reaches both.
 */
#include "support/saves.h"

#include <fmt/core.h>

#include <cmath>

#include "data/enum_names.h"
#include "features/drawings/drawing.h"

namespace ludrel {
namespace {

// Indexed by area - 1, so the order counts and a farm can have at most nine plots.
constexpr const char* kPlants[] = {"Coal", "Geo", "Wind", "Oil", "Heat", "Gas", "Hydro", "Sun", "Nuke"};
constexpr int kCoinUpgradesPerArea = 28;

Json Pieces(const std::string& kind, AdditionalBonusLevel top) {
  Json pieces = Json::array();
  for (const AdditionalBonusLevel level : EnumValues<AdditionalBonusLevel>()) {
    // The comparison needs the levels to be declared from lowest to highest.
    if (level == AdditionalBonusLevel::None || level > top) continue;
    for (int position = 0; position < Drawing::GetPuzzlePositionCount(level); ++position) {
      pieces.push_back({{"IncomeMakerType", kind}, {"Position", position}, {"Level", ToString(level)}});
    }
  }
  return pieces;
}

}  // namespace

// 5000 becomes 5 with the exponent 3. Numbers below ten stay as they are, fractions too. The
// number must be finite, or the loop does not end.
Json Amount(double number, int64_t exponent) {
  for (; std::fabs(number) >= 10; number /= 10) ++exponent;
  return {{"Number", number}, {"Exponent", exponent}};
}

Json FarmSave(int plots, int unitsEach) {
  Json save = {{"VersionXP", 2},
               {"FirstLaunch", false},
               {"LaunchesCount", 1},
               {"StorageIntroduced", true},
               {"LastTime", "2027-01-01T12:00:00Z"},
               {"TutorialEvents", Json::array({"Finish"})}};
  for (int area = 1; area <= plots; ++area) {
    // The first push_back turns the missing key into an array, so a farm of 0 plots has neither of
    // these keys.
    save["UnlockedAreas"].push_back(area);
    save["IncomeMakers"].push_back({{"Area", area},
                                    {"Type", fmt::format("{}1", kPlants[area - 1])},
                                    {"Unlocked", true},
                                    {"UnitsCount", unitsEach}});
  }
  return save;
}

Json SixPlotSave() {
  Json save = FarmSave(6);
  save["Earnings"] = Amount(9.99999995904, 11);
  return save;
}

Json LateGameSave() {
  Json save = FarmSave(9, 400);
  save["experience"] = 500'000;
  save["HarvestRounds"] = 30;
  save["Earnings"] = Amount(1.2345678901, 70);
  save["Money"] = {{"Coins", Amount(3.21, 65)}, {"Shares", Amount(4.5, 20)}, {"Bucks", Amount(5000)}};
  for (int area = 1; area <= 9; ++area) {
    for (int step = 1; step <= kCoinUpgradesPerArea; ++step) {
      // The last number runs on across the areas: area 2 starts at id_Coins_2_29, and area 9 ends
      // at id_Coins_9_252.
      save["GainedBonusIds"].push_back(fmt::format("id_Coins_{}_{}", area, (area - 1) * kCoinUpgradesPerArea + step));
    }
    for (int grade = 1; grade <= 3; ++grade) {
      const std::string kind = fmt::format("{}{}", kPlants[area - 1], grade);
      save["GainedDrawings"][kind] = Pieces(kind, AdditionalBonusLevel::Gold);
    }
  }
  return save;
}

}  // namespace ludrel
