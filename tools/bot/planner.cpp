/*
 * Decides what to buy by playing purchases forward on a copy of the farm; nothing is bought in the
 * game here. The Planner's constructor copies the unlocked plots, then Run loops: Options prices
 * the candidates, the one that pays back soonest is chosen, and Take books it in the copies and in
 * the list. Coins, plots and shelf are read once, when the Planner is made, so a Planner serves a
 * single Plan. The checks for what is allowed still ask the live game.
 */
#include "bot/planner.h"

#include <ranges>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/farm_settings.h"
#include "data/income_maker_economy.h"

namespace ludrel {
namespace {

constexpr int kSlotsInSight = 4;

double Plain(const RollingNumber& number) { return number.GetDoubleIfPossible(); }

Bonus::List Shelf(GameCurrency currency, int count) {
  return Bonus::GetAvailableBuyBonuses(currency, count, {BonusType::AddDrawings}, true);
}

/// A plot as it would be after the purchases so far.
struct Plant {
  int area, units;
  double income, unitPrice, unitGrowth, eco, ecoPrice, ecoGrowth;
};

// `gain` is the estimated rise in coins per second; `upgrade` is set for the Upgrade kind alone.
struct Option {
  enum class Kind { Plot, Upgrade, Units, Eco } kind;
  double price, gain;
  int area = 0, count = 0;
  const Bonus* upgrade = nullptr;
};

class Planner {
 public:
  Planner() {
    for (const IncomeMaker* plot : GameManager::UnlockedPlots()) {
      const IncomeMakerEconomy& economy = plot->Economy();
      plants_.push_back({plot->Area, plot->UnitsCount, IncomePerSecond(*plot), Plain(plot->CurrentUnitPrice()),
                         economy.PriceMultiplier, plot->EcoScore(), Plain(plot->EcoPrice),
                         1 + (economy.EcoMultiplier - 1) / 4});
    }
  }

  // A plot ends the plan, since the copies hold no figures for it. Otherwise the loop ends when
  // nothing is left to choose or the best choice must be saved for, even if something cheaper
  // could be paid now.
  ShoppingList Run(double goal, bool leaving) {
    while (list_.plot == 0) {
      // The floor of 1 keeps the waits finite on a farm that earns nothing.
      const double income = std::max(Income(), 1.0);
      const auto wait = [&](double price) { return std::max(0.0, price - coins_) / income; };
      // With 100 coins and an income of 10, a price of 300 and a gain of 5 give 20 seconds of
      // waiting plus 60 of earning back: 80.
      const auto payback = [&](const Option& option) { return wait(option.price) + option.price / option.gain; };
      std::vector<Option> options = Options();
      // The gain is tested first, so that payback never divides by zero. A goal of 1000 in the
      // same example is 90 seconds away, so the option of 80 stays and one of 95 would go.
      std::erase_if(options, [&](const Option& option) {
        return option.gain <= 0 || (leaving && option.price > coins_) || (goal > 0 && payback(option) > wait(goal));
      });
      const auto best = std::ranges::min_element(options, {}, payback);
      // With no option left this is the wait for the goal, which is 0 when there is no goal.
      list_.secondsToWait = wait(best == options.end() ? goal : best->price);
      if (best == options.end() || best->price > coins_) break;
      Take(*best);
    }
    return list_;
  }

 private:
  double Income() const {
    double sum = 0;
    for (const Plant& plant : plants_) sum += plant.income;
    return sum;
  }

  Plant* Find(int area) {
    const auto plant = std::ranges::find(plants_, area, &Plant::area);
    return plant == plants_.end() ? nullptr : &*plant;
  }

  // Income is taken to grow with the number of units: from 10 to 15 is a factor of 1.5, and a
  // milestone that halves the time makes it 3.
  static Option UnitsOption(const Plant& plant, int count) {
    double factor = static_cast<double>(plant.units + count) / plant.units;
    if (const Bonus* milestone = Bonus::GetCurrentMilestoneBonusForArea(plant.area, plant.units + count)) {
      factor *= milestone->Type == BonusType::DecreaseTime ? 1 / milestone->Value : milestone->Value;
    }
    // The sum of a geometric series: 3 units from 100 at a growth of 1.1 cost 100 + 110 + 121 =
    // 331.
    const double price = plant.unitPrice * (std::pow(plant.unitGrowth, count) - 1) / (plant.unitGrowth - 1);
    return {Option::Kind::Units, price, plant.income * (factor - 1), plant.area, count};
  }

  // An upgrade for area 0 is weighed against the whole farm's income. One for an area without a
  // plant gains 0, and Run drops it.
  double UpgradeGain(const Bonus& upgrade) {
    const Plant* plant = Find(upgrade.ForArea);
    if (upgrade.ForArea != 0 && !plant) return 0;
    const double income = plant ? plant->income : Income();
    // Anything is worth a little, since it makes room on the shelf.
    const double room = Income() / 50;
    switch (upgrade.Type) {
      case BonusType::AutoProgress:
        return 2 * income + Income() / 5;
      case BonusType::MultiplyIncome:
        // Tripling a plant that earns 200 on a farm that earns 1000 gives 20 + 400 = 420.
        return room + income * (upgrade.Value - 1);
      case BonusType::DecreaseTime:
        return room + income * (1 / upgrade.Value - 1);
      default:
        return room + income / 4;
    }
  }

  std::vector<Option> Options() {
    std::vector<Option> options;
    // Relies on the unlocked plots being numbered from 1 without gaps.
    const int area = static_cast<int>(plants_.size()) + 1;
    // Nobody works out what a new plant will bring: it is the next thing to have.
    if (const IncomeMaker* next = GameManager::GetIncomeMaker(area)) {
      options.push_back({Option::Kind::Plot, Plain(next->Economy().MoneyToUnlock), 1 + 2 * Income(), area});
    }
    if (PlayerData::Instance()->Reached(TutorEvent::AutoProgress1)) {
      for (const Bonus* upgrade : shelf_ | std::views::take(kSlotsInSight)) {
        options.push_back(
            {Option::Kind::Upgrade, Plain(upgrade->Price), UpgradeGain(*upgrade), upgrade->ForArea, 1, upgrade});
      }
    }
    for (const Plant& plant : plants_) {
      if (!GameManager::CanBuild()) break;
      options.push_back(UnitsOption(plant, 1));
      const int toMilestone = Bonus::GetNextMilestoneForArea(plant.area, plant.units) - plant.units;
      // The whole stretch is offered as one purchase so that the milestone's bonus shows in its
      // gain; a stretch of 1 is already offered above.
      if (toMilestone > 1) options.push_back(UnitsOption(plant, toMilestone));
      // A point fades, so it counts for half; and the top few are not worth a change of mode.
      const double limit = FarmSettings::EcoScoreLimit - (list_.eco.contains(plant.area) ? 0 : 5);
      if (GameManager::CanEco() && plant.eco < limit) {
        // Income is taken as proportional to 100 plus the score: at a score of 50 and an income of
        // 300, a point adds 2, halved to 1.
        options.push_back({Option::Kind::Eco, plant.ecoPrice, plant.income / (100 + plant.eco) / 2, plant.area, 1});
      }
    }
    return options;
  }

  // `plant` is null for a new plot and for an upgrade of the whole farm. Units and Eco options are
  // made from the copies, so there it is set.
  void Take(const Option& option) {
    coins_ -= option.price;
    Plant* plant = Find(option.area);
    switch (option.kind) {
      case Option::Kind::Plot:
        list_.plot = option.area;
        return;
      case Option::Kind::Upgrade:
        list_.upgrades.push_back(option.upgrade);
        std::erase(shelf_, option.upgrade);
        for (Plant& each : plants_) {
          // Only income multipliers alter the copies; after other upgrades the plan goes on with
          // the same incomes.
          const bool grows = option.upgrade->Type == BonusType::MultiplyIncome && (!plant || plant == &each);
          if (grows) each.income *= option.upgrade->Value;
        }
        return;
      case Option::Kind::Units:
        list_.units[option.area] += option.count;
        plant->units += option.count;
        plant->unitPrice *= std::pow(plant->unitGrowth, option.count);
        plant->income += option.gain;
        return;
      case Option::Kind::Eco:
        ++list_.eco[option.area];
        ++plant->eco;
        plant->ecoPrice *= plant->ecoGrowth;
        return;
    }
  }

  double coins_ = Held(GameCurrency::Coins);
  std::vector<Plant> plants_;
  // Holds more than is in sight, so that when Take removes an upgrade the next one moves up into
  // the first four.
  Bonus::List shelf_ = Shelf(GameCurrency::Coins, static_cast<int>(Bonus::BuyItems.size()));
  ShoppingList list_;
};

}  // namespace

double Held(GameCurrency currency) { return Plain(PlayerData::Instance()->GetMoney(currency)); }

double IncomePerSecond(const IncomeMaker& plot) {
  // A plot collected by hand stands full for a while before the finger comes round.
  constexpr double kIdleSeconds = 0.5;
  // An income of 10 every 2 seconds counts as 5 a second when automatic, and as 10 / 2.5 = 4 by
  // hand.
  return Plain(plot.GetIncome(true, true)) / (plot.IncomeSpeed() + (plot.AutoProgress() ? 0 : kIdleSeconds));
}

double IncomePerSecond() {
  double sum = 0;
  for (const IncomeMaker* plot : GameManager::UnlockedPlots()) sum += IncomePerSecond(*plot);
  return sum;
}

std::vector<const Bonus*> ShelfFront(GameCurrency currency) {
  const Bonus::List front = Shelf(currency, kSlotsInSight);
  return {front.begin(), front.end()};
}

ShoppingList Plan(double goal, bool leaving) { return Planner().Run(goal, leaving); }

}  // namespace ludrel
