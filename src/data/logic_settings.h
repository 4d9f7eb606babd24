#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

#include "data/achievement.h"
#include "data/income_maker_economy.h"

namespace ludrel {

/// A balance record from the back end, which replaces part of the catalogue without an update of the game. Each member
/// means what the `DbManager` member of the same name means.
struct LogicSettings {
  tsl::ordered_map<std::string, float> AnyFloatSettings;
  tsl::ordered_map<std::string, int> AnyIntSettings;
  std::vector<IncomeMakerEconomy> Economies;
  tsl::ordered_map<std::string, bool> TypeInitialStatus;
  tsl::ordered_map<std::string, int> TypeEconomies;
  tsl::ordered_map<std::string, int> TypeAreas;
  tsl::ordered_map<std::string, int> TypeRarity;
  tsl::ordered_map<int, int> LevelExperince;
  tsl::ordered_map<int, std::string> LevelTitles;
  tsl::ordered_map<std::string, float> BonusObjectsTime;
  std::vector<Achievement> Achievements;
  std::vector<std::string> CheatersList;

  /// What keeps the game from running on this record, in words for the log; nothing when it is fit to use.
  std::optional<std::string> FindProblem() const;
};

}  // namespace ludrel
