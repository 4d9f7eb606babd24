/*
 * Gives every balance table a class of its own, which fixes the row type at compile time while the
 * constructor supplies name and keys. A new table starts without rows; they come from `Load`, and
 * until then `GetRow` returns null. Tables may share a row shape and still be distinct types.
 */
#pragma once

#include "data/tables/rows.h"
#include "data/tables/table.h"

/// The 23 balance tables. Each constructor gives the table its name and its fixed keys.
namespace ludrel {

struct AchievementsData : Table<AchievementsDataRow> {
  AchievementsData();
};
struct BonusObjectsData : Table<BonusObjectsDataRow> {
  BonusObjectsData();
};
struct BucksBonusData : Table<BucksBonusDataRow> {
  BucksBonusData();
};
struct CheatersObjectsData : Table<CheatersObjectsDataRow> {
  CheatersObjectsData();
};
struct CoinsBonusData : Table<CoinsBonusDataRow> {
  CoinsBonusData();
};
struct DailyRewardsData : Table<DailyRewardsDataRow> {
  DailyRewardsData();
};
struct DifferentSettingsData : Table<DifferentSettingsDataRow> {
  DifferentSettingsData();
};
struct EconomyData : Table<EconomyDataRow> {
  EconomyData();
};
struct ExperienceData : Table<ExperienceDataRow> {
  ExperienceData();
};
// Positions start at 0 but these keys at 1, so `GetRow(0)` is "id_Gifts_1". The same shift applies
// to the other tables numbered from 1.
struct FacebookGifts : Table<FacebookGiftsRow> {
  FacebookGifts();
};
struct GlobalObjectBonusesData : Table<GlobalObjectBonusesDataRow> {
  GlobalObjectBonusesData();
};
// The keys start at "Node0", so here a node's number is also its position.
struct HotOffersGraphData : Table<HotOffersGraphDataRow> {
  HotOffersGraphData();
};
struct IAPData : Table<IAPDataRow> {
  IAPData();
};
struct IncomeMakersData : Table<IncomeMakersDataRow> {
  IncomeMakersData();
};
struct MilestonesData : Table<MilestonesDataRow> {
  MilestonesData();
};
struct PlaneBonusesData : Table<PlaneBonusesDataRow> {
  PlaneBonusesData();
};
struct QuestsKeepEcoData : Table<QuestsKeepEcoDataRow> {
  QuestsKeepEcoData();
};
struct QuestsVisitStockData : Table<QuestsVisitStockDataRow> {
  QuestsVisitStockData();
};
struct QuestsWorkersHireData : Table<QuestsWorkersHireDataRow> {
  QuestsWorkersHireData();
};
struct SharesBonusData : Table<SharesBonusDataRow> {
  SharesBonusData();
};
struct TestersObjectsData : Table<TestersObjectsDataRow> {
  TestersObjectsData();
};
struct TutorialBonusData : Table<TutorialBonusDataRow> {
  TutorialBonusData();
};
struct LudrelStorageData : Table<LudrelStorageDataRow> {
  // Serves as both key source and index: `GetRow(rowIds::Battery1)` casts to position 2. The
  // values must stay consecutive from 0, since an explicit number would break the match with the
  // rows.
  enum class rowIds { IncomeSeconds, IncomePercents, Battery1, Battery2, Battery3, Battery4, Battery5, Battery6 };
  LudrelStorageData();
};

}  // namespace ludrel
