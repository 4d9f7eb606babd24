/*
 * Checks that an order is delivered once, across kills and restarts, and that a purchase which
 * could not be saved stays open. Tests either prepare the store's orders in a file before
 * launching or buy through the purchase sheet, then compare the balance, the bonuses or the log.
 */
#include <filesystem>

#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::Contains;

class Orders : public testing::Test {
 protected:
  Orders() { game.WithSave(FarmSave(6)); }

  void StoreHolds(const std::string& product, bool acknowledged) {
    const Json order = {{"product", product}, {"transaction", "t1"}, {"acknowledged", acknowledged}};
    // The string in front of the real order must be skipped without losing the order behind it.
    game.Folder().Write("store.json", Json{{"orders", {"malformed", order}}}.dump());
  }

  void OpenTheSheetOfAPack() {
    for (const char* target : {"MainMenuButton", "Tab.IAP", "Slot.cash.0001"}) game.Tap(target);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_EQ(game.State()["sheet"], "Store");
  }

  double Bucks() { return ValueOf(game.Player()["Money"]["Bucks"]); }

  Game game;
};

TEST_F(Orders, APackNeverAcknowledgedIsDeliveredAtTheNextStartAndOnlyThen) {
  StoreHolds("cash.0002", false);
  game.Launch().Kill();
  game.Launch();
  // A second delivery would bring more than 550.
  EXPECT_EQ(Bucks(), 550);
  EXPECT_EQ(game.CountLogged("Purchase success"), 1);
}

TEST_F(Orders, ABundleNeverAcknowledgedBringsAllItsMembersOnce) {
  StoreHolds("offer.003", false);
  game.Launch().Relaunch();
  EXPECT_EQ(Bucks(), 300);
  EXPECT_EQ(game.Player()["GainedBonusIds"], Json({"offer.003"}));
}

TEST_F(Orders, ABundleOwnedFromEarlierBringsOnlyWhatLasts) {
  StoreHolds("offer.003", true);
  game.Launch();
  EXPECT_EQ(Bucks(), 0);
  EXPECT_THAT(game.Player()["PermanentBonusesBought"], Contains("offer.003"));
  EXPECT_THAT(game.Player()["GainedBonusIds"], Contains("offer.003"));
}

TEST_F(Orders, APurchaseThatCouldNotBeSavedIsNotAcknowledged) {
  game.Launch();
  OpenTheSheetOfAPack();
  const std::filesystem::path obstacle = game.Folder().Path() / "SaveData.tmp";
  // A folder with something in it takes the name of the temporary save file, so the save cannot be
  // written.
  std::filesystem::create_directories(obstacle / "in the way");
  game.Tap("Sheet.Confirm");
  EXPECT_EQ(Bucks(), 100);
  game.Kill();

  std::filesystem::remove_all(obstacle);
  game.Launch();
  EXPECT_EQ(Bucks(), 100);
  // The first 100 was lost with the kill and the order was still open, so the next start delivers
  // it again: two successes, but a balance of 100, not 200.
  EXPECT_EQ(game.CountLogged("Purchase success"), 2);
}

TEST_F(Orders, TheNetworkLostOnTheSheetFailsThePurchaseAndTheNextOneWorks) {
  game.Launch();
  OpenTheSheetOfAPack();
  game.Do("net off");
  game.Tap("Sheet.Confirm");
  EXPECT_EQ(Bucks(), 0);
  EXPECT_EQ(game.State()["mode"], "Collect");
  EXPECT_TRUE(game.Shows("did not go through"));

  game.Do("net on");
  game.Tap("Slot.cash.0001");
  game.Tap("Sheet.Confirm");
  EXPECT_EQ(Bucks(), 100);
}

}  // namespace
}  // namespace ludrel
