/*
 * Replaces part of the catalogue with a balance record that comes either from the back end or from
 * the copy kept in the player data. A download is parsed, checked, kept and then applied; a kept
 * record is checked once more and applied without a download. The overload that takes a record
 * does no checking itself, so its callers here pass the record through IsFit first.
 */
#include <memory>
#include <optional>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/save/ludrel_serializer.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "data/logic_settings.h"
#include "engine/base/log.h"
#include "services/ad_manager.h"
#include "services/baas_manager.h"

namespace ludrel {
namespace {

bool IsFit(const LogicSettings& settings) {
  const std::optional<std::string> problem = settings.FindProblem();
  if (problem) Log("Error: LogicSettings refused: {}", *problem);
  return !problem;
}

}  // namespace

void DbManager::UpdateLogicSettings(bool isRemoteUpdate) {
  if (!BAASManager::Instance()) return;
  if (isRemoteUpdate) {
    BAASManager::Instance()->UpdateRemoteSettings([](const std::string& json) { OnLogicSettingsDownloaded(json); }, {});
    return;
  }
  const std::shared_ptr<LogicSettings> kept = PlayerData::Instance()->remoteLogicSettings;
  // The check also reads the catalogue's present kinds, so a record that passed when it was kept
  // can fail now.
  if (!kept || !IsFit(*kept)) return;
  Log("Logic settings updated from local!");
  UpdateLogicSettings(*kept);
}

void DbManager::OnLogicSettingsDownloaded(const std::string& json) {
  std::optional<LogicSettings> settings;
  try {
    settings = LudrelSerializer::DeserializeJsonString<LogicSettings>(json);
  } catch (const std::exception&) {
    Log("Error: deserialization of LogicSettings json failed with exception");
    return;
  }
  if (!settings) {
    Log("Error: deserialized LogicSettings is null");
    return;
  }
  if (!IsFit(*settings)) return;
  // Kept only after it has passed the check, so a refused download leaves the former record in
  // place.
  PlayerData::Instance()->remoteLogicSettings = std::make_shared<LogicSettings>(*settings);
  UpdateLogicSettings(*settings);
}

void DbManager::UpdateLogicSettings(const LogicSettings& settings) {
  CheatersList = settings.CheatersList;
  Achievements = settings.Achievements;
  BonusObjectsTime = settings.BonusObjectsTime;
  Economies = settings.Economies;
  LevelTitles = settings.LevelTitles;
  TypeAreas = settings.TypeAreas;
  TypeEconomies = settings.TypeEconomies;
  TypeInitialStatus = settings.TypeInitialStatus;
  TypeRarity = settings.TypeRarity;
  FarmSettings::UpdateAnyFloatSettings(settings);
  FarmSettings::UpdateAnyIntSettings(settings);
  if (BAASManager::Instance()) {
    PlayerData::Instance()->installedLogicVersion = BAASManager::Instance()->remoteLogicVersion;
  }
  Log("Logic Settings is updated remotly");
  if (GameManager::Instance()) GameManager::UpdateIncomeAfterGetRLS();
  AdManager::CheckCheater();
}

LogicSettings DbManager::GetDefaultLogicSettings() {
  parsed_ = false;
  Parse();
  // The order must follow the members of LogicSettings: TypeEconomies, TypeAreas and TypeRarity
  // share one type there, so a swap would still compile.
  return {AnyFloatSettings, AnyIntSettings, Economies,   TypeInitialStatus, TypeEconomies, TypeAreas,
          TypeRarity,       LevelExperince, LevelTitles, BonusObjectsTime,  Achievements,  CheatersList};
}

}  // namespace ludrel
