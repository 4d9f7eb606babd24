/*
 * Copies single settings of a balance record into the player state, where a missing key leaves the
 * former value, and holds the cooldown table.
 */
#include "data/farm_settings.h"

#include "core/player_data.h"
#include "data/logic_settings.h"

namespace ludrel {

// The table is built on the first call and handed out by reference, so a caller's change lasts for
// everyone.
std::map<std::string, std::map<float, float>>& FarmSettings::Cooldowns() {
  static std::map<std::string, std::map<float, float>> cooldowns = {{"Sun", {{0, 60}, {60, 2}, {120, 4}}}};
  return cooldowns;
}

void FarmSettings::UpdateAnyFloatSettings(const LogicSettings& settings) {
  const auto found = settings.AnyFloatSettings.find("EcoReduceCoeff");
  if (found != settings.AnyFloatSettings.end()) PlayerData::Instance()->ecoReduceCoeff = found->second;
}

void FarmSettings::UpdateAnyIntSettings(const LogicSettings& settings) {
  const auto found = settings.AnyIntSettings.find("tutorStepToOnPushNotification");
  if (found != settings.AnyIntSettings.end()) PlayerData::Instance()->tutorStepToOnPushNotification = found->second;
}

}  // namespace ludrel
