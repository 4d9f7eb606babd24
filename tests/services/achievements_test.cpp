/*
 * Checks how achievements travel between the player's state and the games service. Gained ids and
 * sent ids are separate lists: an id can be gained while signed out, and the sent list catches up
 * after signing in. The driver turns failures of the service on and off or gives it a file of
 * earlier progress, and the tests then compare both lists, the screen mode and the log.
 */
#include "core/game_manager.h"
#include "core/player_data.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

TEST(Achievements, GainedWhileSignedOutAreReportedAfterSigningIn) {
  Game game;
  // The failure is switched on before the farm appears, so that the sign-in during the start
  // already meets it.
  game.WithSave(FarmSave(3)).StartHere().Do("fail games on");
  game.WaitForFarm();
  GameManager::UpdateAchievementsStatus();
  for (const char* target : {"MainMenuButton", "Tab.Settings", "Settings.Games"}) game.Tap(target);
  // A refused sign-in opens no sheet and leaves the player on the farm.
  EXPECT_EQ(game.State()["mode"], "Collect");
  EXPECT_THAT(game.Player()["GainedAchievementIds"], Contains("unlockPlotX3"));
  EXPECT_THAT(game.Player()["SentAchievementIds"], IsEmpty());

  game.Do("fail games off");
  game.Tap("Settings.Games");
  EXPECT_EQ(game.State()["mode"], "GoogleActivity");
  EXPECT_TRUE(game.Shows("The blades are turning."));
  game.Tap("Sheet.Cancel");
  EXPECT_EQ(game.State()["mode"], "Collect");
  EXPECT_EQ(game.Player()["SentAchievementIds"], game.Player()["GainedAchievementIds"]);
  EXPECT_EQ(game.Player()["UsePlayServices"], true);
}

TEST(Achievements, ThoseThatTheServiceCountsAreTakenOverAndNotAwardedAgain) {
  Game game;
  // Just one entry is a finished achievement of this game: the second stands at 40 of 100, and the
  // third belongs to another game. The sent list must be filled without any event going out.
  game.Folder().Write("games.json", R"({"ludrel.a_fresh_breeze":100,"ludrel.full_house":40,"another.game":100})");
  game.WithSave(FarmSave(3)).Launch();
  EXPECT_EQ(game.Player()["GainedAchievementIds"], Json({"unlockPlotX3"}));
  EXPECT_EQ(game.Player()["SentAchievementIds"], Json({"unlockPlotX3"}));
  EXPECT_EQ(game.CountLogged("Send Achievement event"), 0);
}

TEST(Achievements, IncomeIsCheckedOnceEarningsHaveGrownMoreThanTenfold) {
  Game game;
  Json save = FarmSave(1);
  save["Earnings"] = Amount(1, 3);
  game.WithSave(save).LaunchHere();
  PlayerData& player = *PlayerData::Instance();
  // The coins alone are enough for the achievement from the start, so the growth of Earnings
  // decides when it is noticed. From 1000, exactly 10,000 is not yet more than tenfold, but 20,000
  // is.
  player.Money[GameCurrency::Coins] = 2e7;

  player.Earnings = 10'000;
  game.Wait(60, 5);
  EXPECT_THAT(player.GainedAchievementIds, Not(Contains("farmEarningsX1E_7")));
  player.Earnings = 20'000;
  game.Wait(60, 5);
  EXPECT_THAT(player.GainedAchievementIds, Contains("farmEarningsX1E_7"));
}

}  // namespace
}  // namespace ludrel
