/*
 * Tests the shop for earned currencies and bucks: prices, locks, confirmations, the way slots are
 * filled, and what a purchase changes. Some tests go through the buttons alone and read the saved
 * state. Others run the game with LaunchHere and reach into its menu, slots and player data, which
 * lets them see items and counters that taps would hardly reach. Slots are reused, so a refresh
 * may put another item in them; tests compare the item's id and skip inactive slots. Within a test
 * the purse carries over from step to step, so the order of purchases matters.
 */
#include <set>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/drawings/drawing_manager.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/shop/shop_manager.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"
#include "shop/shop_fixture.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Shop = ShopFixture;

TEST_F(Shop, AManagerIsPaidForSavedAndSetsItsPlantToWork) {
  game.WithSave(SaveWith(1000, 0, 0)).Launch();
  OpenTab("Coins");
  game.Tap("Slot.id_Coins_2_29");
  EXPECT_EQ(Held("Coins"), 1000) << "the second manager is too dear";

  game.Tap("Slot.id_Coins_1_1");
  // The manager costs 900 of the 1000 coins. The tolerance leaves room for a little income.
  EXPECT_NEAR(Held("Coins"), 100, 2);
  EXPECT_FALSE(game.CanPress("Slot.id_Coins_1_1"));
  EXPECT_TRUE(game.CanPress("Shop.Close"));

  // A kill gives the game no chance to save on its way out, so the purchase must have been saved
  // when it was made.
  game.Kill();
  game.Launch().ClosePopups();
  EXPECT_EQ(TimesOwned("id_Coins_1_1"), 1);
  const double before = Held("Coins");
  // Nobody taps a plot in these five seconds, so a rise in coins is the manager's work.
  game.Wait(5);
  EXPECT_GT(Held("Coins"), before);
}

TEST_F(Shop, ALockLiftsWhileTheShopIsOpenAndNeverCoversAnItemForBucks) {
  // One coin short of the 900 that the first manager costs, so a single coin of income must lift
  // its lock.
  game.WithSave(SaveWith(899, 0, 0)).LaunchHere();
  OpenTab("Coins");
  for (const auto& slot : BuyItemController::Controllers) {
    if (!slot->node().ActiveSelf()) continue;
    const bool earned = slot->Item->Currency == GameCurrency::Coins || slot->Item->Currency == GameCurrency::Shares;
    EXPECT_EQ(slot->LockerObjects.front()->ActiveSelf(), earned) << slot->Item->id;
  }
  GameManager::GainIncome(1);
  // The lock is not checked at once, as the open shop needs a moment to notice the new balance.
  game.Wait(1.1);
  EXPECT_FALSE(BuyItemController::Controllers.front()->LockerObjects.front()->ActiveSelf());
}

TEST_F(Shop, EveryItemComesUpWithAPictureAndATextThatFits) {
  game.WithSave(FarmSave(9)).LaunchHere();
  std::set<std::string> unseen;
  for (const auto& list : {Bonus::BuyItems, Bonus::IAPItems}) {
    for (const Bonus* item : list) unseen.insert(item->id);
  }
  // Each pass checks the items now in the slots and marks them as owned, which makes room for
  // others at the next refresh. The loop ends when a pass finds nothing new; whatever is left in
  // unseen did not come up. Starting before at 0 lets the first pass run.
  for (size_t before = 0; before != unseen.size();) {
    before = unseen.size();
    MainMenuManager::Instance()->RefreshAll(true);
    for (const auto& slot : BuyItemController::Controllers) {
      // The active test comes first, so that a hidden slot cannot strike its item off. An id
      // already struck off makes erase return 0, which keeps an item from being checked twice.
      if (!slot->node().ActiveSelf() || !unseen.erase(slot->Item->id)) continue;
      SCOPED_TRACE(slot->Item->id);
      EXPECT_NE(ShopManager::GetBonusSpriteName(*slot->Item), "");
      EXPECT_TRUE(slot->Icon->sprite);
      EXPECT_THAT(slot->Description->Content(), testing::Not(testing::ContainsRegex("NotLocalized|[{}]")));
      EXPECT_TRUE(slot->Description->Lines().fits);
      PlayerData::Instance()->GainedBonusIds.push_back(slot->Item->id);
    }
  }
  EXPECT_THAT(unseen, IsEmpty());
}

TEST_F(Shop, SpendingMostOfTheSharesNeedsConfirming) {
  game.WithSave(SaveWith(0, 29, 0)).Launch();
  OpenTab("Shares");
  const std::string triple = "Slot.id_Shares_122";
  // The price is 15 of the 29 shares, more than half, so a popup asks first. Closing it spends
  // nothing.
  game.Tap(triple);
  EXPECT_THAT(game.Popups(), ElementsAre("HoldOnPrice"));
  game.Tap("Popup.Close");
  EXPECT_EQ(Held("Shares"), 29);

  game.Tap(triple);
  game.Tap("Popup.Main");
  EXPECT_EQ(Held("Shares"), 14);
  EXPECT_FALSE(game.CanPress(triple));
  EXPECT_TRUE(game.CanPress("Slot.id_Shares_1_1"));
}

TEST_F(Shop, BucksBuyTimeUntilTheyRunOutAndThenLeadToTheStore) {
  Json save = SaveWith(0, 0, 50);
  // With this manager owned, a plant earns by itself, so skipped time has an income to bring.
  save["GainedBonusIds"] = {"id_Coins_1_1"};
  game.WithSave(save).Launch();
  OpenTab("Bucks");
  game.Tap("Slot.id_Bucks_2");
  EXPECT_EQ(Held("Bucks"), 10);
  EXPECT_GE(Held("Coins"), 14400);

  // The first purchase took 40 of the 50 bucks. The 10 left do not cover a second one, so nothing
  // is spent and the popup leads on to the store.
  game.Tap("Slot.id_Bucks_2");
  EXPECT_THAT(game.Popups(), ElementsAre("GetBucks"));
  EXPECT_EQ(Held("Bucks"), 10);
  game.Tap("Popup.Main", 1);
  EXPECT_TRUE(game.CanPress("Slot.cash.0005"));
}

TEST_F(Shop, StorageGrowsStepByStepUntilTheMegaBatteryClosesThePage) {
  game.WithSave(SaveWith(0, 1000, 900)).Launch();
  OpenTab("Storage");
  game.Tap("Slot.id_Shares_182");
  EXPECT_EQ(Held("Shares"), 800);
  EXPECT_TRUE(game.CanPress("Slot.id_Shares_183"));

  game.Tap("Slot.id_Bucks_9");
  EXPECT_EQ(Held("Bucks"), 0);
  EXPECT_TRUE(game.Shows("Fully charged"));
  // Looks through everything that can be tapped, since no slot at all may be left on the page.
  EXPECT_THAT(game.Targets(), testing::Each(testing::Not(testing::StartsWith("Slot."))));
  EXPECT_TRUE(game.CanPress("Shop.Close")) << "the slot vanished in mid-purchase, and input must still come back";
}

TEST_F(Shop, EachBoxForCoinsCostsThreeTimesTheLast) {
  game.WithSave(SaveWith(5e19, 0, 0)).Launch();
  OpenTab("ShoeBox");
  // The boxes cost 1.15e19 and then 3.45e19, which leaves 0.4e19. A third at three times the last
  // price is out of reach, so the third tap adds no drawing and takes no coins.
  for (int tap = 0; tap < 3; ++tap) game.Tap("Slot.id_Coins__253");
  EXPECT_EQ(ValueOf(game.Player()["DrawingsCount"]), 5 + 2);
  EXPECT_NEAR(Held("Coins"), 5e19 - 1.15e19 - 3.45e19, 1e15);
}

TEST_F(Shop, ThePremiumTabsWaitForTheTutorial) {
  Json save = SaveWith(0, 0, 0);
  save["TutorialEvents"] = {"UnlockArea1"};
  game.WithSave(save).LaunchHere().ClosePopups();
  MainMenuManager& menu = *MainMenuManager::Instance();
  menu.ShowBucksMenu();
  menu.ShowShoeBoxMenu(true);
  menu.ShowIAPMenu();
  // One check covers the three calls above, because a menu opened by one of them would still be
  // active here.
  EXPECT_FALSE(MainMenuManager::IsActive);
  menu.ShowStorageMenu();
  EXPECT_TRUE(MainMenuManager::IsActive);
}

TEST_F(Shop, ClosingItLeavesBuildModeButNotBoosterMode) {
  game.WithSave(SaveWith(0, 0, 0)).LaunchHere().ClosePopups();
  // Both rounds share one game: the first ends in Collect, which is where the second begins.
  for (const auto& [button, after] : {std::pair{"BuildButton", "Collect"}, {"X2Button", "X2"}}) {
    game.Tap(button, 1);
    MainMenuManager::Instance()->ShowMainMenu();
    game.Tap("Shop.Close", 1);
    EXPECT_EQ(game.State()["mode"], after);
    EXPECT_TRUE(game.CanPress("MainMenuButton")) << button;
    EXPECT_TRUE(game.CanPress(button));
  }
}

TEST_F(Shop, GainsWorkFromTheBalanceBeforePaying) {
  game.WithSave(SaveWith(500, 0, 0)).LaunchHere();
  // Gives the item straight to GainItem, past the slots. The currency keeps its default, and the
  // checks below show that the price is taken in coins.
  const auto gain = [](std::string id, BonusType type, float value, double price, bool exclusive = false) {
    Bonus item;
    item.id = std::move(id);
    item.Type = type;
    item.Value = value;
    item.Price = price;
    item.ForArea = 2;
    item.IsExclusive = exclusive;
    return BuyItemController::GainItem(Bonus::Keep(item));
  };
  // 500 coins are doubled to 1000 before the price of 500 is taken, which leaves 500. Paying first
  // would leave nothing to double.
  EXPECT_TRUE(gain("double", BonusType::MultiplyProfit, 2, 500));
  EXPECT_EQ(Held("Coins"), 500);

  EXPECT_TRUE(gain("shares", BonusType::MultiplyShares, 3, 0));
  EXPECT_EQ(Held("Shares"), 200) << "there was nothing to multiply";
  // The same id is gained twice, as it is not exclusive: 200 shares times 3 make 600.
  EXPECT_TRUE(gain("shares", BonusType::MultiplyShares, 3, 0));
  EXPECT_EQ(Held("Shares"), 600);

  EXPECT_TRUE(gain("units", BonusType::AddUnits, 10.9f, 100, true));
  // An exclusive item is refused the second time and not charged again, so the balance drops from
  // 500 to 400 once.
  EXPECT_FALSE(gain("units", BonusType::AddUnits, 10.9f, 100, true));
  EXPECT_EQ(GameManager::GetIncomeMaker(2)->UnitsCount, 11);
  EXPECT_EQ(Held("Coins"), 400);

  EXPECT_FALSE(gain("dear", BonusType::AddBucks, 5, 401));
  // Differs from the refused item in its id alone. With 400 coins against a price of 401, the
  // offer is granted all the same.
  EXPECT_TRUE(gain("offer.dear", BonusType::AddBucks, 5, 401));
  EXPECT_EQ(Held("Bucks"), 5);
}

TEST_F(Shop, HotPicksKeepToTheirCurrencyAndPreferWhatIsAffordable) {
  game.WithSave(SaveWith(0, 0, 100)).LaunchHere();
  std::set<std::string> picked;
  // The picks are partly random, so forty refreshes gather what can appear. The set sorts the ids,
  // which gives ElementsAre a fixed order.
  for (int round = 0; round < 40; ++round) {
    MainMenuManager::Instance()->RefreshAll(true);
    for (const auto& slot : BuyItemController::Controllers) {
      if ((slot->Random || slot->IsMinimumIndicative) && !slot->FilterBonus) picked.insert(slot->Item->id);
    }
  }
  EXPECT_THAT(picked, ElementsAre("id_Bucks_2", "id_Bucks_6", "id_Shares_122"));
}

TEST_F(Shop, TheCollectionCounterFollowsTheLevelInProgress) {
  game.WithSave(LateGameSave()).LaunchHere();
  const ProfitUI& counters = *UIManager::Instance()->Accounting;
  // Adds all nine pictures for kinds from up to, but not including, to, straight into the player's
  // data. The menu update at the end is what brings the counter up to date.
  const auto complete = [](int from, int to, int64_t tier) {
    const std::vector<std::string> types = DbManager::GetIncomeMakerTypes();
    for (int kind = from; kind < to; ++kind) {
      for (int position = 0; position < 9; ++position) {
        PlayerData::Instance()->GainedDrawings[types[kind]].push_back(
            {types[kind], position, AdditionalBonusLevel::Platinum, tier});
      }
    }
    MainMenuManager::Instance()->UpdateCardMenu();
  };
  EXPECT_EQ(counters.PuzzleCounter->Content(), "27/27");
  EXPECT_EQ(counters.PuzzleImageFilter->color, DrawingManager::GetColor(AdditionalBonusLevel::Gold));
  complete(0, 5, 0);
  EXPECT_EQ(counters.PuzzleCounter->Content(), "5/27");
  EXPECT_EQ(counters.PuzzleImageFilter->color, DrawingManager::GetColor(AdditionalBonusLevel::Platinum));
  // Kinds 5 to 26 finish tier 0 and the next call finishes tier 1, so the counter has moved on to
  // tier 2, where two kinds of 27 are complete.
  complete(5, 27, 0);
  complete(0, 27, 1);
  complete(0, 2, 2);
  EXPECT_EQ(counters.PuzzleCounter->Content(), "2/27");
}

TEST_F(Shop, MuteSwitchesAreRememberedAndLoginNeedsTheNetwork) {
  game.WithSave(SaveWith(0, 0, 0)).Launch();
  OpenTab("Settings");
  // Two taps on the sounds cancel out, while one on the music leaves it muted. Both outcomes must
  // survive the relaunch.
  for (const char* tap : {"Settings.Music", "Settings.SFX", "Settings.SFX"}) game.Tap(tap, 0.1);
  game.Relaunch();
  OpenTab("Settings");
  EXPECT_EQ(game.Player()["MuteMusic"], true);
  EXPECT_TRUE(game.Shows("Music off"));
  EXPECT_FALSE(game.Shows("Sounds off"));

  game.Do("net off");
  game.Tap("Settings.Login");
  EXPECT_TRUE(game.Shows("Could not log in"));
  EXPECT_TRUE(game.State()["sheet"].is_null());
}

}  // namespace
}  // namespace ludrel
