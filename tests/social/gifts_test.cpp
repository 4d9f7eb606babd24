// Gifts sent, received and opened, played against the stand-in network.
#include "core/player_data.h"
#include "data/bonus.h"
#include "support/saves.h"
#include "support/social.h"

namespace ludrel {
namespace {

using testing::IsEmpty;

// The game runs inside the test's process, because EveryGiftIs changes the game's own table of
// gifts in memory.
class Gifts : public testing::Test {
 protected:
  // The login comes before the tap, so the popup opens for a player who already has friends.
  void OpenPopup(const Json& save = SixPlotSave()) {
    game.WithSave(save).LaunchHere().ClosePopups();
    LogInToFriends(game);
    game.Tap("GiftButton");
  }

  // Gives the whole table one type and value, so that the expected balance does not depend on
  // which gift is drawn.
  void EveryGiftIs(BonusType type, float value) {
    for (Bonus* gift : Bonus::FacebookItems) std::tie(gift->Type, gift->Value) = std::pair(type, value);
  }

  double Held(const char* currency) { return ValueOf(game.Player()["Money"][currency]); }
  Json Cooldowns() { return game.Player()["SendGiftCounters"]; }

  Game game;
};

TEST_F(Gifts, AreAnsweredOpenedAndDeletedOnceTheNetworkAllows) {
  OpenPopup();
  EXPECT_TRUE(game.Shows("Worker"));
  game.Tap("Gifts.Send");
  game.Tap("Friend.1003");
  game.Tap("Sheet.Cancel");
  // Cancelling the sheet must not start a cooldown, or the friend could not be chosen again in the
  // next step.
  EXPECT_THAT(Cooldowns(), IsEmpty());
  game.Tap("Friend.1003");
  game.Tap("Sheet.Confirm", 1.5);
  EXPECT_FALSE(game.CanPress("Friend.1003"));
  // The prefix matches 23:59:50 to 23:59:59, a day less the moment that the tap took to settle.
  EXPECT_TRUE(game.Shows("23:59:5"));

  game.Tap("Gifts.Inbox");
  game.Wait(85, 5);
  EXPECT_TRUE(game.Shows("Chloe"));
  EveryGiftIs(BonusType::AddBucks, 5);
  const double bucks = Held("Bucks");
  // The network starts failing before the gifts are opened, so they pay while the deletion cannot
  // go through.
  game.Do("fail social on");
  game.Tap("Popup.Main", 2.5);
  // Two gifts of 5 make 10. One id stays pending, since gift 0 has no request on the network to
  // delete.
  EXPECT_EQ(Held("Bucks"), bucks + 10);
  EXPECT_TRUE(game.Shows("No gifts"));
  EXPECT_EQ(game.Player()["PendingGiftIds"].size(), 1);

  game.Do("fail social off");
  // A little over a minute lets the deletion be tried again, now with success.
  game.Wait(61, 5);
  EXPECT_THAT(game.Player()["ReceivedGifts"], IsEmpty());
  EXPECT_THAT(game.Player()["PendingGiftIds"], IsEmpty());
  EXPECT_THAT(Json::parse(game.Folder().Read("social.json")), IsEmpty());
  game.Tap("Popup.Close");
  EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(Gifts, PayOnceWhateverHappensWhileTheyOpen) {
  Json save = SixPlotSave();
  save["Money"]["Shares"] = Amount(1000);
  save["ReceivedGifts"] = {{"0", "0"}, {"77", "1001"}};
  OpenPopup(save);
  EveryGiftIs(BonusType::MultiplyShares, 2);
  game.Tap("Gift.77", 0.1);
  // The second tap comes while the gift is still opening. One payment doubles 1000 shares to 2000;
  // a second would make 4000.
  game.Tap("Gift.77", 0.4);
  EXPECT_TRUE(game.Shows("x2"));
  EXPECT_FALSE(game.CanPress("Popup.Main"));
  EXPECT_NEAR(Held("Shares"), 2000, 1e-6);

  game.Do("pause");
  // The save written in the middle of the opening must already list 77 as pending and no longer as
  // received, or a restart at this point would pay it again.
  const Json saved = Json::parse(game.Folder().Read("SaveData"));
  EXPECT_EQ(saved["ReceivedGifts"].dump(), R"({"0":"0"})");
  EXPECT_EQ(saved["PendingGiftIds"], Json({"77"}));
  game.Do("resume");
  game.Do("back");
  game.Wait(0.3);
  game.Tap("GiftButton", 1.5);
  game.Tap("Popup.Main", 2);
  // Gift 0 was left over and doubles 2000 to 4000, which also shows that 77 did not pay again.
  EXPECT_NEAR(Held("Shares"), 4000, 1e-6);
  EXPECT_EQ(game.Player()["ReceivedInitialGift"], true);
  EXPECT_EQ(game.CountLogged("Gift request 0 "), 0);
}

TEST_F(Gifts, GoToEveryFriendWithoutARunningCooldown) {
  Json save = SixPlotSave();
  // The game's day starts about noon on 2027-01-01: one cooldown ended two days earlier, the other
  // has some eight hours to go.
  const std::string over = "2026-12-30T12:00:00", running = "2027-01-01T20:00:00";
  save["SendGiftCounters"] = {{"1001", running}, {"1002", running}, {"1003", over}};
  // These ids belong to nobody in the friend list, so the save also carries cooldowns of people
  // who are no longer friends.
  for (int former = 1; former <= 8; ++former) save["SendGiftCounters"][std::to_string(former)] = running;
  OpenPopup(save);
  game.Tap("Gifts.Send");
  game.Do("net off");
  game.Tap("Popup.Main");
  EXPECT_EQ(game.State()["sheet"], nullptr);
  game.Do("net on");
  game.Wait(3, 10);

  game.Tap("Popup.Main");
  game.Tap("Sheet.Confirm", 2);
  EXPECT_EQ(Json::parse(game.Folder().Read("social.json")).size(), 6);
  // A friend who was skipped keeps the old end time, while 1003 gets a new one a day ahead.
  EXPECT_THAT(Cooldowns()["1001"].get<std::string>(), testing::StartsWith(running));
  EXPECT_THAT(Cooldowns()["1003"].get<std::string>(), testing::StartsWith("2027-01-02T12:00"));
  EXPECT_FALSE(game.CanPress("Popup.Main"));

  // 30000 seconds are 8 hours 20 minutes, which passes 20:00 but not noon of the next day. So 1001
  // is free again and 1003 still waits.
  game.Do("clock 30000");
  game.Wait(0.2);
  EXPECT_TRUE(game.CanPress("Friend.1001"));
  EXPECT_FALSE(game.CanPress("Friend.1003"));
  EXPECT_TRUE(game.CanPress("Popup.Main"));
}

}  // namespace
}  // namespace ludrel
