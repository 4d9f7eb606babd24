/// What the bot knows of the economy: the figures that a player reads off the screen, and what to spend coins on.
#pragma once

#include <map>
#include <vector>

#include "data/enums.h"

namespace ludrel {

class Bonus;
class IncomeMaker;

double Held(GameCurrency currency);
double IncomePerSecond(const IncomeMaker& plot);
double IncomePerSecond();
/// The upgrades for a currency that the shop shows without scrolling, from the left.
std::vector<const Bonus*> ShelfFront(GameCurrency currency);

struct ShoppingList {
  /// The area to buy, or 0.
  int plot = 0;
  std::vector<const Bonus*> upgrades;
  /// How many to buy, by area.
  std::map<int, int> units, eco;
  /// Until the next thing worth having can be paid for.
  double secondsToWait = 0;

  bool Empty() const { return plot == 0 && upgrades.empty() && units.empty() && eco.empty(); }
};

/// Takes, again and again, whatever is saved up for and has paid for itself soonest, until that is out of reach.
/// `goal` is a sum to hold, or 0: nothing is then bought that would put it off. A player about to leave does not save.
ShoppingList Plan(double goal, bool leaving);

}  // namespace ludrel
