#pragma once

#include <string>

#include "data/enums.h"
#include "data/rolling_number.h"

namespace ludrel {

struct AchievementsDataRow;

/// One achievement: what it counts, the target to reach, its texts and its ids on the games services.
struct Achievement {
  std::string Id;
  AchievementType Type = AchievementType::UnlockPlot;
  RollingNumber Value;  ///< For `UnlockPlot` and `BuyAutoProgress`, an area number.
  std::string GameCenterID;
  std::string GoogleID;
  int XP = 0;
  bool Hidden = false;
  std::string Name;
  std::string PreDescription;
  std::string PostDescription;

  Achievement() = default;
  /// Throws CellError for an unknown type or an unreadable target.
  Achievement(std::string id, const AchievementsDataRow& row);

  const std::string& PlatformId() const { return GoogleID; }
};

}  // namespace ludrel
