/*
 * Turns a row of the achievements table into an `Achievement`.
 */
#include "data/achievement.h"

#include <utility>

#include "data/enum_names.h"
#include "data/tables/rows.h"

namespace ludrel {

// The type and the target are parsed from text and may fail; the other cells are taken as they
// are, with `_Points` becoming `XP`.
Achievement::Achievement(std::string id, const AchievementsDataRow& row)
    : Id(std::move(id)),
      Type(ReadCell("_AchievementType", row._AchievementType, ParseEnum<AchievementType>)),
      Value(ReadCell("_Value", row._Value, RollingNumber::Parse)),
      GameCenterID(row._GameCenterID),
      GoogleID(row._GoogleID),
      XP(row._Points),
      Hidden(row._Hidden),
      Name(row._Name),
      PreDescription(row._PreDescription),
      PostDescription(row._PostDescription) {}

}  // namespace ludrel
