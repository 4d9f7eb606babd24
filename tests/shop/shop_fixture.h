/// A game with a purse of the test's choosing, and the readings that the shop's tests share.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "support/game.h"
#include "support/saves.h"

namespace ludrel {

class ShopFixture : public testing::Test {
 protected:
  /// A farm of six plots on the first offer, with half of the offer's twelve hours left.
  static Json SaveWith(double coins, double shares, double bucks) {
    Json save = SixPlotSave();
    save["Money"] = {{"Coins", Amount(coins)}, {"Shares", Amount(shares)}, {"Bucks", Amount(bucks)}};
    save["BundlesWereActivated"] = true;
    save["BundleCounter"] = 21600;
    return save;
  }

  void OpenTab(const std::string& tab) {
    game.ClosePopups();
    if (game.State()["shop"] == false) game.Tap("MainMenuButton");
    game.Tap("Tab." + tab);
  }

  double Held(const std::string& currency) { return ValueOf(game.Player()["Money"][currency]); }

  int TimesOwned(const std::string& id) {
    const std::vector<std::string> ids = game.Player()["GainedBonusIds"];
    return std::ranges::count(ids, id);
  }

  Game game;
};

}  // namespace ludrel
