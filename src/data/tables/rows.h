#pragma once

#include <string>
#include <vector>

#include "data/tables/table_row.h"

/// The row shapes of the balance tables: one field per column, named as in the header line of the table's file.
namespace ludrel {

/// Something to gain or to buy. The shop, gift, booster and milestone tables share this shape.
struct BonusRow : ITableRow {
  std::string _Bonus;
  std::string _Currency;
  std::string _Price;
  float _Value = 0;
  int _ForArea = 0;
  int _Milestone = 0;
  std::string _AdditionalBonus;
  std::string _ForType;
  std::string _ForBonusObject;
  bool _Exclusive = false;
  std::string _Icon;
  std::string _OpenObject;
  std::vector<Column> Columns() const override;
};
using BucksBonusDataRow = BonusRow;
using CoinsBonusDataRow = BonusRow;
using SharesBonusDataRow = BonusRow;
using FacebookGiftsRow = BonusRow;
using GlobalObjectBonusesDataRow = BonusRow;
using MilestonesDataRow = BonusRow;

/// A store item: a bonus row with the term of its name after `_Value`.
struct IAPDataRow : BonusRow {
  std::string _NameLoc;
  std::vector<Column> Columns() const override;
};

/// A free reward: an effect and its amount.
struct ShortBonusRow : ITableRow {
  std::string _Bonus;
  float _Value = 0;
  std::vector<Column> Columns() const override;
};
using DailyRewardsDataRow = ShortBonusRow;
using PlaneBonusesDataRow = ShortBonusRow;

/// A booster and the seconds that one start adds to it.
struct BonusObjectsDataRow : ITableRow {
  std::string _Name;
  float _InitialBonusTime = 0;
  std::vector<Column> Columns() const override;
};

/// The coins that a tutorial step pays.
struct TutorialBonusDataRow : ITableRow {
  std::string _TutorialStep;
  std::string _BonusValue;
  std::vector<Column> Columns() const override;
};

struct DifferentSettingsDataRow : ITableRow {
  std::string _Name;
  float _AnyFloatSettings = 0;
  int _AnyIntSettings = 0;
  std::vector<Column> Columns() const override;
};

struct EconomyDataRow : ITableRow {
  int _Number = 0;
  std::string _UnlockPrice;
  std::string _InitialPrice;
  float _PriceMultiplier = 0;
  std::string _InitialProfit;
  float _InitialTime = 0;
  std::string _EcoPrice;
  float _EcoMultiplier = 0;
  std::vector<Column> Columns() const override;
};

struct LudrelStorageDataRow : ITableRow {
  float _Value = 0;
  std::vector<Column> Columns() const override;
};

/// A player level: `_Key` is "PlayerRank." and its number, `_OldXP` its start on the former scale.
struct ExperienceDataRow : ITableRow {
  int _XP = 0;
  std::string _Key;
  std::string _Title;
  int _OldXP = 0;
  std::vector<Column> Columns() const override;
};

struct HotOffersGraphDataRow : ITableRow {
  int _RealId = 0;
  int _HotOffer = 0;
  int _AfterBoughtId = 0;
  int _AfterSkipId = 0;
  std::string _Comment;
  std::vector<Column> Columns() const override;
};

/// A plot kind.
struct IncomeMakersDataRow : ITableRow {
  std::string _IncomeMaker;
  int _Economy = 0;
  int _Area = 0;
  int _Rarity = 0;
  bool _Unlocked = false;
  std::vector<Column> Columns() const override;
};

struct QuestsKeepEcoDataRow : ITableRow {
  std::string _QuestId;
  std::string _QuestGroup;
  int _ForArea = 0;
  int _EcoValue = 0;
  int _TimeValue = 0;
  float _CoinsMultiplyBonus = 0;
  int _BucksBonus = 0;
  std::vector<Column> Columns() const override;
};

struct QuestsVisitStockDataRow : ITableRow {
  std::string _QuestId;
  std::string _QuestGroup;
  int _VisitCount = 0;
  float _SharesMultiplyBonus = 0;
  float _CoinsMultiplyBonus = 0;
  int _BucksBonus = 0;
  std::vector<Column> Columns() const override;
};

struct QuestsWorkersHireDataRow : ITableRow {
  std::string _QuestId;
  std::string _QuestGroup;
  int _ForArea = 0;
  int _WorkersCount = 0;
  int _BucksBonus = 0;
  float _SharesMultiplyBonus = 0;
  std::vector<Column> Columns() const override;
};

struct AchievementsDataRow : ITableRow {
  std::string _AchievementType;
  std::string _Value;
  std::string _GameCenterID;
  std::string _GoogleID;
  int _Points = 0;
  bool _Hidden = false;
  std::string _Name;
  std::string _PreDescription;
  std::string _PostDescription;
  std::vector<Column> Columns() const override;
};

struct CheatersObjectsDataRow : ITableRow {
  std::string _Device;
  std::string _Country;
  std::string _OS;
  std::string _AdverticeID;
  std::vector<Column> Columns() const override;
};

struct TestersObjectsDataRow : ITableRow {
  std::string _Device;
  std::string _Country;
  std::string _OS;
  std::string _AdverticeID;
  std::string _Company;
  std::vector<Column> Columns() const override;
};

}  // namespace ludrel
