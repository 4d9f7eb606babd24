/*
 * Turns a row of the economy table into numbers, reading the amounts from text.
 */
#include "data/income_maker_economy.h"

#include <sstream>
#include <stdexcept>

#include "data/tables/rows.h"

namespace ludrel {
namespace {

RollingNumber ReadAmount(const std::string& cell) {
  if (cell.find('E') != cell.npos) return RollingNumber::Parse(cell);
  std::istringstream stream(cell);
  int64_t whole = 0;
  char rest = 0;
  // The second read looks for leftovers: in "12.5" it finds the point after 12, so the cell is
  // refused, as is a number too large for 64 bits.
  if (!(stream >> whole) || stream >> rest) throw std::invalid_argument("\"" + cell + "\" is not a whole number");
  return whole;
}

}  // namespace

// CurrencyToUnlock is not set here and stays at Coins.
IncomeMakerEconomy::IncomeMakerEconomy(const EconomyDataRow& row)
    : Number(row._Number),
      BasicIncome(ReadCell("_InitialProfit", row._InitialProfit, ReadAmount)),
      BasicPrice(ReadCell("_InitialPrice", row._InitialPrice, ReadAmount)),
      PriceMultiplier(row._PriceMultiplier),
      EcoPrice(ReadCell("_EcoPrice", row._EcoPrice, ReadAmount)),
      EcoMultiplier(row._EcoMultiplier),
      BasicIncomeSpeed(row._InitialTime),
      MoneyToUnlock(ReadCell("_UnlockPrice", row._UnlockPrice, ReadAmount)) {}

}  // namespace ludrel
