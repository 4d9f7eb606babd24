/*
 * Builds the game's balance catalogue from table files. AddCatalogue puts each table on a node and
 * loads its text, then adds DbManager, whose OnCreate records the node and calls Parse. Parse runs
 * the parse functions, which find their tables through that node with Require and fill the static
 * collections of DbManager and Bonus. A missing table or a bad row ends the build with an
 * exception and leaves parsed_ false, so a later call starts again from empty collections.
 */
#include "data/db_manager.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/player_data.h"
#include "data/bonus.h"
#include "data/cell_text.h"
#include "data/enum_names.h"
#include "data/tables/tables.h"
#include "engine/assets/assets.h"
#include "features/tutorial/tutor_event.h"
#include "platform/startup_error.h"

namespace ludrel {
namespace {

// The fold adds and loads the tables in the listed order. A file that gives no text is loaded as
// an empty string.
template <typename... Tables>
void AddTables(Node& holder) {
  const auto load = [](TableComponentBase& table) { table.Load(Assets::ReadText(table.FileName()).value_or("")); };
  (load(holder.Add<Tables>()), ...);
}

template <typename T>
const T& Require() {
  // The lookup goes through DbManager::db, so that must be set first.
  const T* table = DbManager::GetData<T>();
  if (!table) throw StartupError("The catalogue has no table " + T().FileName());
  return *table;
}

template <typename Map>
void InsertNew(Map& map, std::string_view column, const typename Map::key_type& key, typename Map::mapped_type value) {
  // emplace leaves an existing entry alone and reports it, so a repeated key stops the build
  // instead of silently replacing a value.
  if (!map.emplace(key, std::move(value)).second) throw CellError(column, "an earlier row has the same value");
}

/// The integer that follows the prefix, up to the next underscore.
int NumberAfter(std::string_view prefix, std::string_view column, std::string_view text) {
  // "bonus_3_2" with the prefix "bonus_" leaves "3_2" and gives 3; "PlayerRank.7" has no
  // underscore after its prefix, so the rest is read whole. A missing prefix leaves empty text,
  // which fails as a number.
  const std::string_view rest = text.starts_with(prefix) ? text.substr(prefix.size()) : "";
  const std::optional<int> number = ParseExactly<int>(rest.substr(0, rest.find('_')));
  if (!number) throw CellError(column, "expected \"" + std::string(prefix) + "\" and a number");
  return *number;
}

template <typename T>
void AppendBonuses(Bonus::List& list) {
  Require<T>().ReadRows([&](const std::string& key, const auto& row) { list.push_back(Bonus::Keep({key, row})); });
}

template <typename T>
void AppendDevices(std::vector<std::string>& ids) {
  for (const auto& row : Require<T>().Rows) {
    if (std::ranges::find(ids, row._AdverticeID) == ids.end()) ids.push_back(row._AdverticeID);
  }
}

void ParsePlots() {
  Require<EconomyData>().ReadRows([](const auto&, const auto& row) { DbManager::Economies.emplace_back(row); });
  Require<IncomeMakersData>().ReadRows([](const auto&, const auto& row) {
    // This check covers the three maps below as well, since they share the key. Lookups by kind
    // expect it in each of them.
    InsertNew(DbManager::TypeEconomies, "_IncomeMaker", row._IncomeMaker, row._Economy);
    DbManager::TypeAreas[row._IncomeMaker] = row._Area;
    DbManager::TypeRarity[row._IncomeMaker] = row._Rarity;
    DbManager::TypeInitialStatus[row._IncomeMaker] = row._Unlocked;
  });
}

void ParseSettings() {
  Require<DifferentSettingsData>().ReadRows([](const auto&, const auto& row) {
    InsertNew(DbManager::AnyFloatSettings, "_Name", row._Name, row._AnyFloatSettings);
    DbManager::AnyIntSettings[row._Name] = row._AnyIntSettings;
  });
  AppendDevices<TestersObjectsData>(DbManager::TestersList);
  AppendDevices<CheatersObjectsData>(DbManager::CheatersList);
}

void ParseBonuses() {
  Bonus::List milestones;
  AppendBonuses<MilestonesData>(milestones);
  Bonus::InitMilestones(milestones);
  AppendBonuses<GlobalObjectBonusesData>(Bonus::ObjectBonuses);
  // Coins, Bucks and Shares items share one list, and this order decides ties in the shop's sort
  // by price.
  AppendBonuses<CoinsBonusData>(Bonus::BuyItems);
  AppendBonuses<BucksBonusData>(Bonus::BuyItems);
  AppendBonuses<SharesBonusData>(Bonus::BuyItems);
  AppendBonuses<FacebookGifts>(Bonus::FacebookItems);
  AppendBonuses<DailyRewardsData>(Bonus::DailyRewards);
}

/// Keys are "bonus_<group>_<position>", "super_<group>_<position>" and the two chances.
void ParsePlaneBonuses() {
  Require<PlaneBonusesData>().ReadRows([](const std::string& key, const auto& row) {
    const auto file_under = [&](std::string_view prefix, std::vector<Bonus::List>& groups) {
      if (!key.starts_with(prefix)) return;
      const size_t group = NumberAfter(prefix, "Key", key);
      // Groups count from 1 and may come in any order: meeting group 3 first makes three lists,
      // two still empty. std::max keeps the vector from shrinking. The position in the key is not
      // read, so row order decides the order within a group.
      groups.resize(std::max(groups.size(), group));
      groups.at(group - 1).push_back(Bonus::Keep({key, row}));
    };
    file_under("bonus_", Bonus::PlaneBonuses);
    file_under("super_", Bonus::PlaneSuperBonuses);
    if (key == "chance_bonus") DbManager::planeBonusChance = row._Value;
    if (key == "chance_super") DbManager::planeSuperBonusChance = row._Value;
  });
}

/// Keys are "cash_<pack>" and "offer_<bundle>_<position>", each bundle starting with its head at position 1.
void ParseStore() {
  Require<IAPData>().ReadRows([](std::string id, const auto& row) {
    // The id is a copy so that it can be changed: "offer_starter_1" becomes "offer.starter.1" and
    // is stored as the head "offer.starter".
    std::ranges::replace(id, '_', '.');
    const Bonus item(id, row);
    // Tested first, since "cash_1" would also end in ".1".
    if (id.starts_with("cash")) {
      Bonus::IAPItems.push_back(Bonus::Keep(item));
    } else if (id.ends_with(".1")) {
      Bonus::Bundles.push_back(Bonus::Keep(item.Copy(id.substr(0, id.rfind('.')), "")));
    } else {
      // The item joins the latest head whatever bundle its id names, so a bundle's rows must stay
      // together, head first.
      Bonus::Bundles.back()->Bundle.push_back(Bonus::Keep(item));
    }
  });
  Require<HotOffersGraphData>().ReadRows([](const auto&, const auto& row) {
    InsertNew(DbManager::HotOfferDataFullGraph, "_RealId", row._RealId,
              {row._RealId, row._HotOffer, row._AfterBoughtId, row._AfterSkipId});
  });
}

void ParseLevels() {
  Require<ExperienceData>().ReadRows([](const auto&, const auto& row) {
    const int level = NumberAfter("PlayerRank.", "_Key", row._Key);
    InsertNew(DbManager::LevelExperinceOld, "_Key", level, row._OldXP);
    DbManager::LevelExperince[level] = row._XP;
    DbManager::LevelTitles[level] = row._Title;
  });
}

void ParseBoosters() {
  Require<BonusObjectsData>().ReadRows([](const auto&, const auto& row) {
    ReadCell("_Name", row._Name, ParseEnum<BoosterBonusType>);  // Each booster looks for its own name.
    InsertNew(DbManager::BonusObjectsTime, "_Name", row._Name, row._InitialBonusTime);
    Bonus::BonusObjectsData.push_back(row);
  });
}

/// The tutorial reads its rewards only once the farm is up, long after the save was loaded, so they are checked here.
void CheckTutorialBonuses() {
  std::set<TutorEvent> steps;
  Require<TutorialBonusData>().ReadRows([&](const auto&, const auto& row) {
    const auto step = ReadCell("_TutorialStep", row._TutorialStep, ParseEnum<TutorEvent>);
    if (!steps.insert(step).second) throw CellError("_TutorialStep", "an earlier row names the same step");
    ReadCell("_BonusValue", row._BonusValue, RollingNumber::Parse);
  });
}

template <typename... Collections>
void ClearEach(Collections&... collections) {
  (collections.clear(), ...);
}

}  // namespace

void AddCatalogue(Node& holder) {
  AddTables<AchievementsData, BonusObjectsData, BucksBonusData, CheatersObjectsData, CoinsBonusData, DailyRewardsData,
            DifferentSettingsData, EconomyData, ExperienceData, FacebookGifts, GlobalObjectBonusesData,
            HotOffersGraphData, IAPData, IncomeMakersData, LudrelStorageData, MilestonesData, PlaneBonusesData,
            QuestsKeepEcoData, QuestsVisitStockData, QuestsWorkersHireData, SharesBonusData, TestersObjectsData,
            TutorialBonusData>(holder);
  // Comes last because OnCreate parses the tables, which must be loaded by then.
  holder.Add<DbManager>();
}

void DbManager::OnCreate() {
  // An earlier catalogue's node gives way to this one. parsed_ is static, so a catalogue already
  // built is kept and not read again. db is set before Parse, which looks up the tables through
  // it.
  if (db.get() != &node()) Destroy(db);
  db = node();
  node().MakePersistent();
  Parse();
}

void DbManager::Parse() {
  if (parsed_) return;
  // A build that failed halfway leaves rows behind, and InsertNew would report them as duplicates.
  Clear();
  ParsePlots();
  ParseSettings();
  ParseBonuses();
  ParsePlaneBonuses();
  ParseStorage();
  ParseStore();
  ParseLevels();
  ParseBoosters();
  Require<AchievementsData>().ReadRows([](const auto& key, const auto& row) { Achievements.emplace_back(key, row); });
  CheckTutorialBonuses();
  parsed_ = true;  // Before the player state loads, since that asks for the catalogue in turn.
  PlayerData::Instance()->SpecialOffersAvailable = true;
}

void DbManager::ParseStorage() {
  using enum LudrelStorageData::rowIds;
  const LudrelStorageData& table = Require<LudrelStorageData>();
  storage_seconds_ = table.GetRow(IncomeSeconds)->_Value;
  storage_percents_ = table.GetRow(IncomePercents)->_Value;
  // Reads six rows by adding to Battery1, so the row ids of the batteries must be consecutive.
  for (size_t i = 0; i < storage_batteries_.size(); ++i) {
    storage_batteries_[i] = table.GetRow(static_cast<size_t>(Battery1) + i)->_Value;
  }
}

void DbManager::Clear() {
  // AdjustTokens is left out, as Parse does not fill it. A new collection that Parse fills must be
  // emptied here too, or a rebuild would add to the old rows.
  ClearEach(Economies, TypeInitialStatus, TypeEconomies, TypeAreas, TypeRarity, LevelExperince, LevelTitles,
            BonusObjectsTime, Achievements, TestersList, CheatersList, AnyFloatSettings, AnyIntSettings,
            LevelExperinceOld, HotOfferDataFullGraph, Bonus::DailyRewards, Bonus::PlaneBonuses,
            Bonus::PlaneSuperBonuses);
  Bonus::ClearAllBonuses();
}

// These four give null when the table is absent, where Require would throw.
QuestsWorkersHireData* DbManager::QuestsWorkersHire() { return GetData<QuestsWorkersHireData>(); }
QuestsVisitStockData* DbManager::QuestsVisitStock() { return GetData<QuestsVisitStockData>(); }
QuestsKeepEcoData* DbManager::QuestsKeepEco() { return GetData<QuestsKeepEcoData>(); }
TutorialBonusData* DbManager::TutorialBonuses() { return GetData<TutorialBonusData>(); }

}  // namespace ludrel
