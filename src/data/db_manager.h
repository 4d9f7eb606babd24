#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <string>
#include <vector>

#include "data/achievement.h"
#include "data/hot_offer_data_node.h"
#include "data/income_maker_economy.h"
#include "engine/scene/node.h"

namespace ludrel {

struct LogicSettings;
struct QuestsKeepEcoData;  // The tables are in data/tables/tables.h.
struct QuestsVisitStockData;
struct QuestsWorkersHireData;
struct TutorialBonusData;

/// Gives a node the 23 balance tables, filled from their files, and the catalogue. The node must come before anything
/// that touches the player state; it outlives its scene. Throws StartupError for a table that cannot be used.
void AddCatalogue(Node& holder);

/// The balance catalogue: built once from the tables on its node, and read by the whole game through static members.
/// A lookup of a level, kind, booster or setting that the catalogue does not hold throws std::out_of_range.
class DbManager : public Component {
 public:
  static inline Ref<Node> db;
  static inline std::vector<IncomeMakerEconomy> Economies;
  static inline tsl::ordered_map<std::string, bool> TypeInitialStatus;
  static inline tsl::ordered_map<std::string, int> TypeEconomies;
  static inline tsl::ordered_map<std::string, int> TypeAreas;
  static inline tsl::ordered_map<std::string, int> TypeRarity;
  static inline tsl::ordered_map<int, int> LevelExperince;
  static inline tsl::ordered_map<int, std::string> LevelTitles;
  static inline tsl::ordered_map<std::string, float> BonusObjectsTime;
  static inline std::vector<Achievement> Achievements;
  static inline tsl::ordered_map<std::string, std::string> AdjustTokens;
  static inline std::vector<std::string> TestersList;
  static inline std::vector<std::string> CheatersList;
  static inline tsl::ordered_map<std::string, float> AnyFloatSettings;
  static inline tsl::ordered_map<std::string, int> AnyIntSettings;
  static inline tsl::ordered_map<int, int> LevelExperinceOld;
  static inline float planeBonusChance = 0;
  static inline float planeSuperBonusChance = 0;
  static inline tsl::ordered_map<int, HotOfferDataNode> HotOfferDataFullGraph;

  void OnCreate() override;

  static bool Parsed() { return parsed_; }
  /// Builds the catalogue, unless it is built, and then loads the player state. Throws StartupError for a bad row.
  static void Parse();
  /// The table of this class on the holder node, or null.
  template <typename T>
  static T* GetData() {
    return db ? db->Get<T>() : nullptr;
  }

  // Levels.
  static int GetLevelForXp(int xp);
  /// The last level once it has been reached.
  static int GetNextLevelForXp(int xp);
  static int GetStartXpForLevel(int level);
  static bool IsLevelImplemented(int level);
  static std::string GetTitleForLevel(int level);
  static int GetLevelForOldXp(int xp);
  static int GetStartOldXpForLevel(int level);
  /// The player's experience, carried from the former level scale to the current one.
  static int CalculateNewXp();

  // Plot kinds and economies. "No kind" is the empty text.
  static std::string GetDefaultIncomeMakerForArea(int area);
  static std::string GetTopUnlockedIncomeMaker(int area);
  /// The kind that an area's plot shows.
  static std::string GetCurrentUnlockedIncomeMaker(int area, const std::string& excluding = "");
  static std::string GetRandomUnlockedIncomeMaker(int area, const std::string& excluding = "");
  static int GetAreaForIncomeMaker(const std::string& type);
  // Null when there is none. Do not keep the pointer: a remote record replaces the economies.
  static const IncomeMakerEconomy* GetDefaultEconomyForArea(int area);
  static const IncomeMakerEconomy* GetEconomyForIncomeMaker(const std::string& type);
  static tsl::ordered_map<std::string, bool> GetIncomeMakersInitStatuses() { return TypeInitialStatus; }
  static std::vector<std::string> GetIncomeMakerTypes();
  static bool GetIncomeMakerInitialStatus(const std::string& type);

  static std::vector<Achievement> GetAchievements() { return Achievements; }
  /// Null when there is none.
  static const Achievement* GetAchievementByPlatformId(const std::string& id);
  /// Empty, with a warning, when there is none.
  static std::string GetAchievementIdByPlatformId(const std::string& id);

  static bool CheckTesterDevice(const std::string& adverticeID);
  static bool CheckCheaterDevice(const std::string& adverticeID);
  static int GetBuckValueForAllx2();
  static float GetTimeForBonusObject(const std::string& name);
  static float GetPlaneBonusChance() { return planeBonusChance; }
  static float GetPlaneSuperBonusChance() { return planeSuperBonusChance; }
  static float LudrelStorageSeconds() { return storage_seconds_; }
  static float LudrelStoragePercents() { return storage_percents_; }
  static const std::array<float, 6>& LudrelStorageBatteries() { return storage_batteries_; }
  /// Empty when there is none.
  static std::string GetAdjustToken(const std::string& eventName);

  static QuestsWorkersHireData* QuestsWorkersHire();
  static QuestsVisitStockData* QuestsVisitStock();
  static QuestsKeepEcoData* QuestsKeepEco();
  static TutorialBonusData* TutorialBonuses();

  /// Downloads, keeps and applies the back end's balance record, or else applies the kept one again.
  static void UpdateLogicSettings(bool isRemoteUpdate);
  /// Builds the catalogue afresh from the tables and returns it as a record: the starting point for a remote file.
  static LogicSettings GetDefaultLogicSettings();

 private:
  static void Clear();
  static void ParseStorage();
  static void OnLogicSettingsDownloaded(const std::string& json);
  static void UpdateLogicSettings(const LogicSettings& settings);

  static inline bool parsed_ = false;
  static inline float storage_seconds_ = 0;
  static inline float storage_percents_ = 0;
  static inline std::array<float, 6> storage_batteries_{};
};

}  // namespace ludrel
