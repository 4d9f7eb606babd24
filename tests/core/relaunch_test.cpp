// What a player finds after closing the game, or having it killed.
#include "data/enum_names.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

double Held(const Json& player, const char* currency) { return ValueOf(player["Money"][currency]); }

// Gives the units of each saved plot in the order of the save, so the length also tells how many
// plots there are.
std::vector<int> Units(const Json& player) {
  std::vector<int> units;
  for (const Json& plot : player["IncomeMakers"]) units.push_back(plot["UnitsCount"]);
  return units;
}

// Stops after 100 taps, so that a farm that earns nothing fails the test instead of hanging it.
void CollectFromFirstPlotUntil(Game& game, double coins) {
  for (int taps = 0; taps < 100 && Held(game.Player(), "Coins") < coins; ++taps) game.Tap("Plot1", 1.1);
}

TEST(Relaunch, AFarmBuiltByTapsIsStillThere) {
  Game game;
  game.WithSave(FarmSave(0)).Launch();
  game.Tap("Plot1", 2);
  // These coins pay for the six units bought next, which bring the plot from one to seven.
  CollectFromFirstPlotUntil(game, 25);
  game.Tap("BuildButton");
  for (int unit = 1; unit < 7; ++unit) game.Tap("Plot1");
  game.Tap("BuildButton");
  // Plot 2 costs 120 coins.
  CollectFromFirstPlotUntil(game, 121);
  game.Tap("Plot2", 2);
  const Json before = game.Player();
  ASSERT_THAT(Units(before), ElementsAre(7, 1));

  const Json after = game.Relaunch().Player();
  EXPECT_THAT(Units(after), ElementsAre(7, 1));
  EXPECT_EQ(after["Money"], before["Money"]);
  EXPECT_EQ(after["LaunchesCount"], before["LaunchesCount"].get<int>() + 1);
}

TEST(Relaunch, AKillRightAfterAnUnlockKeepsThePlotAndCreditsNoPlayedTime) {
  Json save = FarmSave(1, 7);
  // Less the 120 for plot 2, this leaves the 380 expected after the kill.
  save["Money"]["Coins"] = Amount(500);
  save["DailyDoubleCounter"] = 5000;
  Game game;
  game.WithSave(save).Launch();
  game.ClosePopups();
  // Ten minutes of play before the kill. If they were taken for an absence at the next start, the
  // counter would lose them a second time and miss the tolerance of 3.
  game.Wait(600, 2);
  // No wait follows the tap, so the purchase must reach the disk by itself before the kill.
  game.Tap("Plot2", 0);
  const Json before = game.Player();
  game.Kill();

  game.Start().Wait(1);
  const Json after = game.Player();
  EXPECT_THAT(Units(after), ElementsAre(7, 1));
  EXPECT_NEAR(Held(after, "Coins"), 380, 1e-6);
  EXPECT_NEAR(after["DailyDoubleCounter"], before["DailyDoubleCounter"], 3);
}

TEST(Relaunch, QuittingWhileLoadingDoesNotLeaveTheGameMuted) {
  Game game;
  game.WithSave(FarmSave(1)).Start().Wait(2);
  // Quits while the game is still loading; the file must hold the player's own setting.
  game.Quit();
  EXPECT_EQ(Json::parse(game.Folder().Read("SaveData"))["MuteSFX"], false);
}

TEST(Relaunch, ADamagedSaveGivesWayToThePreviousOneAndThePlayerIsTold) {
  Game game;
  // The text breaks off in the middle, so it cannot be parsed and the backup has to step in.
  game.Folder().Write("SaveData", R"({"experience":)");
  game.Folder().Write("SaveData.bak", FarmSave(2, 5).dump());
  game.Launch();
  // Looks every quarter of a second, for five seconds at most, because the message need not be
  // there as soon as the launch returns.
  for (int tries = 0; tries < 20 && !game.Shows("damaged"); ++tries) game.Wait(0.25);

  EXPECT_TRUE(game.Shows("the one before it was loaded"));
  EXPECT_THAT(Units(game.Player()), ElementsAre(5, 5));
  // The damaged text is kept under another name, unchanged.
  EXPECT_EQ(game.Folder().Read("SaveData.unreadable"), R"({"experience":)");
}

TEST(Relaunch, WhatTheCatalogueDoesNotKnowIsDroppedOrReset) {
  Json save = FarmSave(3);
  // The first plot keeps its place but gets a known type and one unit. The second lies outside the
  // nine areas and is dropped, and so is the copy of the third, which leaves two plots.
  save["IncomeMakers"][0]["Type"] = "Steam9";
  save["IncomeMakers"][0]["UnitsCount"] = -4;
  save["IncomeMakers"][1]["Area"] = 12;
  save["IncomeMakers"].push_back(save["IncomeMakers"][2]);
  // The repeated 1 and the unknown 77 must go.
  save["UnlockedAreas"] = {1, 1, 77, 3};
  save["CurrentBundle"] = 999;
  save["BundleCounter"] = 1000;
  save["Money"] = {{"Coins", nullptr}, {"Bucks", Amount(-5)}};
  save["GainedDrawings"] = {{"Steam9", Json::array()}, {"Coal1", nullptr}};
  save["BonusCounters"] = {{"CoalPower", 50}, {"Geo", 50}};
  save["remoteLogicSettings"] = Json::object();
  save["ReceivedInitialGift"] = true;
  save["LaunchesCount"] = 0;
  Game game;
  const Json player = game.WithSave(save).Launch().Player();

  EXPECT_THAT(Units(player), ElementsAre(1, 1));
  EXPECT_EQ(player["IncomeMakers"][0]["Type"], "Coal1");
  EXPECT_NEAR(ValueOf(player["IncomeMakers"][0]["EcoPrice"]), 50, 1e-9);
  EXPECT_EQ(player["UnlockedAreas"], Json({1, 3}));
  EXPECT_EQ(player["CurrentBundle"], 0);
  // All currencies are present again, though the save named two and gave one of them no value.
  EXPECT_EQ(player["Money"].size(), 4);
  EXPECT_EQ(Held(player, "Bucks"), 0);
  EXPECT_EQ(player["GainedDrawings"].size(), 1);
  // The missing list is replaced by one of four entries, while the unknown kind is dropped.
  EXPECT_EQ(player["GainedDrawings"]["Coal1"].size(), 4);
  EXPECT_EQ(player["BonusCounters"]["Geo"], 0);
  EXPECT_EQ(player["remoteLogicSettings"], nullptr);
  EXPECT_THAT(player["ReceivedGifts"], IsEmpty());
  EXPECT_EQ(player["LaunchesCount"], 2);
  EXPECT_EQ(player["GameUpgraded"], true);
}

// The order is that of a harvest, and the test below compares stages with <, so a new one must go
// in at its place.
enum class Stage { Offer, Tapping, Complete, Restarting, Counting, Paid };

// GoogleTest finds this by its name and prints the stage as a word when a case fails.
void PrintTo(Stage stage, std::ostream* out) { *out << ToString(stage); }

// Plays a harvest from the farm and returns as soon as the given stage is reached, leaving the
// game in the middle of it. The caller can then quit at that very point.
void HarvestUpTo(Game& game, Stage stage) {
  game.ClosePopups();
  game.Tap("HarvestButton", 1);
  if (stage == Stage::Offer) return;
  game.Tap("Popup.Main", 2);
  for (int area = 1; area <= 6; ++area) {
    for (int tap = 0; tap < 5; ++tap) game.Tap("Plot" + std::to_string(area), 0.1);
    // Returns after the first plot, so five are still untouched.
    if (stage == Stage::Tapping) return;
  }
  game.Wait(4, 20);
  ASSERT_THAT(game.Popups(), ElementsAre("Harvest"));
  if (stage == Stage::Complete) return;
  // No wait here, and then very short ones, so that the game is caught close to the moment when
  // the mode changes.
  game.Tap("Popup.Main", 0);
  while (game.State()["mode"] == "Harvest") game.Wait(0.02);
  if (stage == Stage::Restarting) return;
  for (int tries = 0; tries < 50 && Held(game.Player(), "Shares") == 0; ++tries) game.Wait(0.2);
  // Shares are credited bit by bit. Some must have arrived, but not nearly all 1337, or the quit
  // would not fall within the counting.
  ASSERT_THAT(Held(game.Player(), "Shares"), testing::AllOf(testing::Gt(0), testing::Lt(1300)));
  if (stage == Stage::Paid) game.Wait(6, 20);
}

TEST(Harvest, SharesThatWaitAtLaunchArePaidInSight) {
  Json save = FarmSave(0);
  save["MarketShares"] = Amount(500);
  Game game;
  game.WithSave(save).Launch().Wait(0.1);
  EXPECT_THAT(game.Popups(), ElementsAre("PostHarvest"));
  // The rest is still to come, so the payment runs before the player's eyes and was not booked in
  // advance.
  EXPECT_LT(Held(game.Player(), "Shares"), 500);
}

class QuitDuringHarvest : public testing::TestWithParam<Stage> {};

TEST_P(QuitDuringHarvest, NeitherLosesNorDoublesTheShares) {
  Game game;
  game.WithSave(SixPlotSave()).Launch();
  HarvestUpTo(game, GetParam());
  game.Relaunch();
  if (GetParam() < Stage::Restarting) {  // The farm is back as it was, and can be harvested again.
    EXPECT_EQ(Units(game.Player()).size(), 6);
    HarvestUpTo(game, Stage::Paid);
  }
  // From Restarting on, the harvest is done and the relaunched game pays what is still owed; this
  // gives it time to finish.
  game.Wait(6, 20);

  const Json player = game.Player();
  // The pay of exactly one harvest, whether it was counted out before the quit, after it or in
  // part on both sides.
  EXPECT_NEAR(Held(player, "Shares"), 1337, 0.01);
  EXPECT_EQ(ValueOf(player["MarketShares"]), 0);
  EXPECT_EQ(player["HarvestRounds"], 1);
  // A full day again, and still untouched after the wait, since the timer stands still without
  // enough plots.
  EXPECT_EQ(player["HarvestCounter"], 86400);
  EXPECT_THAT(Units(player), IsEmpty());
  EXPECT_THAT(game.Popups(), IsEmpty());
  EXPECT_THAT(game.Targets(), testing::IsSupersetOf({"BuildButton", "MainMenuButton"}));
  EXPECT_TRUE(game.Shows("0/s")) << "the counters are back";
  // The new round must be playable: the first plot can be bought again at once.
  game.Tap("Plot1");
  EXPECT_THAT(Units(game.Player()), ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, QuitDuringHarvest,
                         testing::Values(Stage::Offer, Stage::Tapping, Stage::Complete, Stage::Restarting,
                                         Stage::Counting, Stage::Paid));

}  // namespace
}  // namespace ludrel
