/// The balance numbers of one plot economy, from the economy table or from a remote balance record.
#pragma once

#include "data/enums.h"
#include "data/rolling_number.h"

namespace ludrel {

struct EconomyDataRow;

struct IncomeMakerEconomy {
  IncomeMakerEconomy() = default;
  /// Throws when an amount is neither a 64-bit whole number nor in the scientific form with a capital E.
  explicit IncomeMakerEconomy(const EconomyDataRow& row);

  int Number = 0;              ///< The key that plant kinds refer to.
  RollingNumber BasicIncome;   ///< Of one unit in one cycle, before any multiplier.
  RollingNumber BasicPrice;    ///< Of the second unit.
  double PriceMultiplier = 0;  ///< By which each further unit costs more.
  RollingNumber EcoPrice;      ///< Of the first eco point.
  double EcoMultiplier = 0;    ///< Sets how fast eco points grow dearer.
  float BasicIncomeSpeed = 0;  ///< Seconds in a cycle, before time cuts.
  RollingNumber MoneyToUnlock;
  GameCurrency CurrencyToUnlock = GameCurrency::Coins;
};

}  // namespace ludrel
