#pragma once

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/db_manager.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {

/// The real game in this process, past its tutorial, with round numbers in place of the shipped economies: on every
/// plot a unit makes 100 coins in 10 s and costs 10, then a tenth more each time. Eco stands at 0 and does not decay.
class FarmTest : public testing::Test {
 protected:
  /// Starts with the first `plots` areas bought, one unit on each, no coins, and every cycle at its start.
  void Begin(int plots, const Json& moreToSave = Json::object()) {
    Json save = FarmSave(plots);
    save.update(moreToSave);
    game.WithSave(save).LaunchHere().ClosePopups();
    game.Wait(1);

    for (IncomeMakerEconomy& economy : DbManager::Economies) {
      economy.BasicIncome = economy.EcoPrice = 100;
      economy.BasicIncomeSpeed = 10;
      economy.BasicPrice = 10;
      economy.PriceMultiplier = 1.1;
      economy.EcoMultiplier = 1.2;
      economy.MoneyToUnlock = 1000;
    }
    for (IncomeMaker* plot : GameManager::Plots()) {
      plot->IncomeSum = 0;
      plot->IncomeCounter = 0;
      plot->ecoScore = 0;
      plot->EcoPrice = 100;
    }
    Player().ecoReduceCoeff = 0;
    SetCoins(0);
  }

  static PlayerData& Player() { return *PlayerData::Instance(); }
  static IncomeMaker& Plot(int area) { return *GameManager::GetIncomeMaker(area); }
  static BonusController& Booster(BoosterBonusType type) {
    return *BonusManager::Boosters().at(static_cast<int>(type));
  }
  static double Plain(const RollingNumber& amount) { return amount.GetDoubleIfPossible(); }
  static double Coins() { return Plain(Player().GetMoney(GameCurrency::Coins)); }
  static void SetCoins(double coins) { Player().Money[GameCurrency::Coins] = coins; }

  Game game;
};

/// Matches an amount worked out by hand, allowing for the single-precision factors in the game's own.
inline auto About(double expected) { return testing::DoubleNear(expected, std::abs(expected) * 1e-6 + 1e-9); }

}  // namespace ludrel
