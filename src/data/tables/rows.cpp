/*
 * Binds each row class to its table's columns by listing name and field address in file order.
 * `TableComponentBase::Load` checks a file's header against these names, and `ITableRow::Fill`
 * then pairs cells with fields purely by position. The order here is therefore part of the file
 * format, and a field that is declared but not listed is neither filled nor found by name.
 */
#include "data/tables/rows.h"

#include <algorithm>

// The name is the field's own spelling, underscore included, so renaming a field also changes the
// header that the file must have. The address points into this very row: a list must not outlive
// the row or be used for a copy of it.
#define COLUMN(field) Column(#field, &(field))

namespace ludrel {

using ColumnList = std::vector<ITableRow::Column>;

ColumnList BonusRow::Columns() const {
  return {COLUMN(_Bonus),     COLUMN(_Currency),        COLUMN(_Price),   COLUMN(_Value),          COLUMN(_ForArea),
          COLUMN(_Milestone), COLUMN(_AdditionalBonus), COLUMN(_ForType), COLUMN(_ForBonusObject), COLUMN(_Exclusive),
          COLUMN(_Icon),      COLUMN(_OpenObject)};
}

ColumnList IAPDataRow::Columns() const {
  // Starts from the shared list, so a column added to `BonusRow` appears here too. The new column
  // goes in front of `_ForArea`, which puts it right after `_Value`; were `_ForArea` renamed, the
  // search would give the end and `_NameLoc` would move to the last place.
  ColumnList columns = BonusRow::Columns();
  columns.insert(std::ranges::find(columns, "_ForArea", &Column::name), COLUMN(_NameLoc));
  return columns;
}

ColumnList ShortBonusRow::Columns() const { return {COLUMN(_Bonus), COLUMN(_Value)}; }

ColumnList BonusObjectsDataRow::Columns() const { return {COLUMN(_Name), COLUMN(_InitialBonusTime)}; }

ColumnList TutorialBonusDataRow::Columns() const { return {COLUMN(_TutorialStep), COLUMN(_BonusValue)}; }

ColumnList DifferentSettingsDataRow::Columns() const {
  return {COLUMN(_Name), COLUMN(_AnyFloatSettings), COLUMN(_AnyIntSettings)};
}

ColumnList EconomyDataRow::Columns() const {
  // The prices and the profit are text fields, so `Fill` stores them trimmed but unparsed, and a
  // malformed amount is not noticed at that stage.
  return {COLUMN(_Number),        COLUMN(_UnlockPrice), COLUMN(_InitialPrice), COLUMN(_PriceMultiplier),
          COLUMN(_InitialProfit), COLUMN(_InitialTime), COLUMN(_EcoPrice),     COLUMN(_EcoMultiplier)};
}

ColumnList LudrelStorageDataRow::Columns() const { return {COLUMN(_Value)}; }

ColumnList ExperienceDataRow::Columns() const { return {COLUMN(_XP), COLUMN(_Key), COLUMN(_Title), COLUMN(_OldXP)}; }

ColumnList HotOffersGraphDataRow::Columns() const {
  return {COLUMN(_RealId), COLUMN(_HotOffer), COLUMN(_AfterBoughtId), COLUMN(_AfterSkipId), COLUMN(_Comment)};
}

ColumnList IncomeMakersDataRow::Columns() const {
  return {COLUMN(_IncomeMaker), COLUMN(_Economy), COLUMN(_Area), COLUMN(_Rarity), COLUMN(_Unlocked)};
}

ColumnList QuestsKeepEcoDataRow::Columns() const {
  return {COLUMN(_QuestId),   COLUMN(_QuestGroup),         COLUMN(_ForArea),   COLUMN(_EcoValue),
          COLUMN(_TimeValue), COLUMN(_CoinsMultiplyBonus), COLUMN(_BucksBonus)};
}

ColumnList QuestsVisitStockDataRow::Columns() const {
  return {COLUMN(_QuestId),
          COLUMN(_QuestGroup),
          COLUMN(_VisitCount),
          COLUMN(_SharesMultiplyBonus),
          COLUMN(_CoinsMultiplyBonus),
          COLUMN(_BucksBonus)};
}

ColumnList QuestsWorkersHireDataRow::Columns() const {
  // `_BucksBonus` stands before `_SharesMultiplyBonus` here, but after it in the stock quests; the
  // two lists cannot be swapped or merged.
  return {COLUMN(_QuestId),      COLUMN(_QuestGroup), COLUMN(_ForArea),
          COLUMN(_WorkersCount), COLUMN(_BucksBonus), COLUMN(_SharesMultiplyBonus)};
}

ColumnList AchievementsDataRow::Columns() const {
  return {COLUMN(_AchievementType), COLUMN(_Value), COLUMN(_GameCenterID),   COLUMN(_GoogleID),       COLUMN(_Points),
          COLUMN(_Hidden),          COLUMN(_Name),  COLUMN(_PreDescription), COLUMN(_PostDescription)};
}

ColumnList CheatersObjectsDataRow::Columns() const {
  return {COLUMN(_Device), COLUMN(_Country), COLUMN(_OS), COLUMN(_AdverticeID)};
}

ColumnList TestersObjectsDataRow::Columns() const {
  // Repeats the four columns of `CheatersObjectsDataRow` without inheriting them, so a change to
  // one list does not reach the other.
  return {COLUMN(_Device), COLUMN(_Country), COLUMN(_OS), COLUMN(_AdverticeID), COLUMN(_Company)};
}

}  // namespace ludrel
