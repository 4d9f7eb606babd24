/*
 * Buys packs and bundles for real money through the game's own buttons, and checks what arrives,
 * what replaces a bought or expired offer, and what survives a restart. Each test starts from a
 * save with a known purse and a chosen bundle. Purchases run from an offer's button to the payment
 * sheet, and the result is read back from the player's state. The shared purchase routine goes
 * through the failures first, so that a grant left over from one of them would spoil the later
 * checks.
 */
#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "shop/shop_fixture.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Offers : public ShopFixture {
 protected:
  // The node is the number of the current bundle. The purse holds 1000 coins and no bucks, so a
  // single buck found later must have come from a purchase.
  void LaunchOn(int node) {
    Json save = SaveWith(1000, 0, 0);
    save["CurrentBundle"] = node;
    game.WithSave(save).Launch().ClosePopups();
  }

  /// Cancelling, a failing store and no network each grant nothing and leave the game playable; then it is paid for.
  void BuyAfterEveryMishap(const std::function<void()>& reach, const std::string& button, double bucks) {
    const auto expect_nothing_granted = [&](const char* mishap) {
      // The wait gives a late grant the time to show up.
      game.Wait(1);
      EXPECT_EQ(Held("Bucks"), 0) << mishap;
      EXPECT_EQ(game.State()["mode"], "Collect") << mishap;
    };
    reach();
    game.Tap(button);
    game.Tap("Sheet.Cancel");
    expect_nothing_granted("cancelled");

    game.Do("fail store on");
    // No reach() here: the offer must still be open after a cancelled payment, and again after a
    // failed one.
    game.Tap(button);
    expect_nothing_granted("failed");
    game.Do("fail store off");

    game.Do("net off");
    game.Tap(button);
    expect_nothing_granted("offline");
    EXPECT_THAT(game.Popups(), ElementsAre("NotConnected"));
    game.Tap("Popup.Main");
    game.Do("net on");

    // Going offline left NotConnected as the sole popup, so the offer has to be opened again.
    reach();
    game.Tap(button);
    game.Tap("Sheet.Confirm", 1);
    EXPECT_EQ(Held("Bucks"), bucks);
    EXPECT_EQ(game.State()["mode"], "Collect");
    EXPECT_THAT(game.Popups(), IsEmpty());
  }

  // Plays a whole harvest on the six plots. Thirty taps give five to each: taps 0 to 4 go to
  // Plot1, and 25 to 29 to Plot6. The waits in between let the scenes play out.
  void Harvest() {
    game.Tap("HarvestButton", 1);
    game.Tap("Popup.Main", 2);
    for (int tap = 0; tap < 30; ++tap) game.Tap("Plot" + std::to_string(1 + tap / 5), 0.1);
    game.Wait(4, 20);
    game.Tap("Popup.Main", 0);
    game.Wait(15, 20);
  }
};

TEST_F(Offers, APackArrivesOnlyWhenItIsPaidFor) {
  LaunchOn(0);
  BuyAfterEveryMishap([&] { OpenTab("IAP"); }, "Slot.cash.0002", 550);
  game.Tap("Shop.Close");
  EXPECT_TRUE(game.CanPress("MainMenuButton"));
  EXPECT_TRUE(game.CanPress("Plot1"));
}

TEST_F(Offers, ABundleBringsAllItShowsAndMakesWayForItsSuccessor) {
  LaunchOn(0);
  BuyAfterEveryMishap([&] { game.Tap("SpecialOffersButton"); }, "Popup.Main", 200);
  const Json player = game.Player();
  EXPECT_EQ(ValueOf(player["DrawingsCount"]), 5 + 2);
  EXPECT_GE(Held("Coins"), 2000);
  EXPECT_EQ(Held("Shares"), 200);
  // A bought bundle 0 is followed by 8, unlike one left to expire, which gives way to 1. The
  // counter restarts at 43200 s, twelve hours, instead of keeping the six hours from the save.
  EXPECT_EQ(player["CurrentBundle"], 8);
  EXPECT_NEAR(player["BundleCounter"], 43200, 3);
  EXPECT_TRUE(game.CanPress("MainMenuButton"));

  game.Tap("SpecialOffersButton");
  EXPECT_TRUE(game.Shows("Second Life"));
  EXPECT_TRUE(game.Shows("Stronger recycling"));
}

TEST_F(Offers, AnOfferLeftAloneIsReplacedEveryTwelveHours) {
  LaunchOn(0);
  // The save has six hours left on bundle 0. Bundle 1 takes over at hour 6 and bundle 2 at hour
  // 18, so after 24 hours six of its twelve remain.
  game.Relaunch(24 * 3600).ClosePopups();
  EXPECT_EQ(game.Player()["CurrentBundle"], 2);
  EXPECT_NEAR(game.Player()["BundleCounter"], 6 * 3600, 120);
  EXPECT_TRUE(game.Shows("05:59"));
}

TEST_F(Offers, ALastingEffectOutlivesAKillAHarvestAndARelaunch) {
  LaunchOn(2);
  game.Tap("SpecialOffersButton");
  game.Tap("Popup.Main");
  game.Tap("Sheet.Confirm", 0);
  // Killed straight after the confirmation, so the bucks found at the next launch show that the
  // purchase was saved at once.
  game.Kill();

  game.Launch().ClosePopups();
  EXPECT_EQ(Held("Bucks"), 300);
  EXPECT_NE(game.Player()["CurrentBundle"], 2);
  Harvest();
  // Asserted, because the checks below mean nothing unless the harvest took place.
  ASSERT_EQ(game.Player()["HarvestRounds"], 1);
  game.Quit();

  game.LaunchHere();
  const BonusController& recycle = *BonusManager::RecycleBooster();
  EXPECT_EQ(recycle.BoosterValue(), 10);
  EXPECT_EQ(TimesOwned("offer.003"), 1);
  // Still 300: loading the save brings the effect back without granting the bundle's contents
  // again.
  EXPECT_EQ(Held("Bucks"), 300);
}

}  // namespace
}  // namespace ludrel
