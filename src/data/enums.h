#pragma once

/// The enumerations of the catalogue. Their names appear in the balance tables and in saved games.
namespace ludrel {

enum class GameCurrency { Coins, Shares, Bucks, RealMoney };

/// The level of a drawing; `None` on a bonus that belongs to no drawing.
enum class AdditionalBonusLevel { None, Locked, Unlocked, Bronze, Silver, Gold, Platinum };

/// The effect of a bonus.
enum class BonusType {
  AutoProgress,
  DecreaseTime,
  DecreasePrice,
  MultiplyIncome,
  AddUnits,
  SharesStrength,
  SkipTime,
  NewCard,
  CollectShares,
  AddDrawings,
  AddBucks,
  SetDrawingAdChance,
  MultiplyShares,
  MultiplyObjectBonus,
  MultiplyProfit,
  MultiplyCoins,
  EcoTime,
  AddStorageSeconds,
  AddStoragePercents,
  MaximizeStorage,
  None,
};

/// The boosters. An element booster's number is the area of its plot; `AllElements` names the purchase that lengthens
/// all of them at once.
enum class BoosterBonusType { Recycle, Coal, Geo, Wind, Oil, Heat, Gas, Water, Sun, Nuke, AllElements };

/// What an achievement counts.
enum class AchievementType {
  UnlockPlot,
  GainIncome,
  BuildUnits,
  ExchangeRounds,
  BuySharesUpgrade,
  BuyCoinUpgrade,
  ReachPlayerLevel,
  BuyAutoProgress,
  GainBucks,
};

}  // namespace ludrel
