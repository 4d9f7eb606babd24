// The popups that lead to a video, a harvest or a reward, played with taps alone.

#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays whole flows through target names and reads results from the player and state JSON, without
// touching the game's objects. Launch closes the popups that greet the player, so a test starts on
// a free farm.
class PopupFlows : public testing::Test {
 protected:
  void Launch(const Json& save) {
    game.WithSave(save).Launch();
    game.ClosePopups();
  }

  void AcceptVideo() {
    game.Tap("Popup.Main");
    game.WatchVideo();
  }

  double Purse(const char* currency) { return ValueOf(game.Player()["Money"][currency]); }
  double BoosterSeconds(const char* name) { return game.Player()["BonusCounters"][name]; }

  /// From the start of the harvest to the first frames of the payout.
  void SellEveryPlot() {
    // The ASSERT lines here leave just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. The back command must not dismiss the Harvest popup, which has to be the
    // one popup open half a second later.
    EXPECT_EQ(game.State()["mode"], "Harvest");
    for (int plot = 1; plot <= 6; ++plot) {
      for (int tap = 0; tap < 5; ++tap) game.Tap("Plot" + std::to_string(plot), 0.3);
    }
    game.Wait(3);
    game.Do("back");
    game.Wait(0.5);
    ASSERT_THAT(game.Popups(), ElementsAre("Harvest"));
    game.Tap("Popup.Main");
    ASSERT_THAT(game.Popups(), ElementsAre("PostHarvest"));
  }

  Game game;
};

TEST_F(PopupFlows, VideosStartAndLengthenAPlantsBooster) {
  Launch(SixPlotSave());
  game.Tap("X2Button");
  // The first video starts the booster and the second adds to what is left, so the counter reads
  // about 14400 s and then 28800 s. The 30 s of tolerance cover the time that runs down while
  // popups and videos are handled.
  for (const int videos : {1, 2}) {
    game.Tap("Booster.Geo");
    EXPECT_THAT(game.Popups(), ElementsAre(videos == 1 ? "PreElement" : "ExtendElement"));
    AcceptVideo();
    EXPECT_THAT(game.Popups(), ElementsAre("PostElement"));
    EXPECT_NEAR(BoosterSeconds("Geo"), videos * 14400, 30);
    game.Tap("Popup.Main");
  }
  EXPECT_EQ(BoosterSeconds("Coal"), 0);
}

TEST_F(PopupFlows, RecyclingRunsAfterItsVideoAndStartsTheOffers) {
  Launch(SixPlotSave());
  game.Tap("Booster.Recycle");
  AcceptVideo();
  EXPECT_EQ(game.State()["mode"], "Recycle");
  game.Tap("Plot1");
  game.Wait(31, 20);
  ASSERT_THAT(game.Popups(), ElementsAre("PostRecycle"));
  game.Tap("Popup.Toggle");
  // Leaving through the outside of the popup must still keep the toggle's choice and start the
  // BundleCounter, which is what makes the offers button pressable.
  game.Tap("Popup.Outside", 1);

  EXPECT_EQ(game.State()["mode"], "Collect");
  EXPECT_EQ(game.Player()["iSPushNotificationOff"], true);
  EXPECT_NEAR(game.Player()["BundleCounter"], 43200, 5);
  EXPECT_TRUE(game.CanPress("SpecialOffersButton"));
}

TEST_F(PopupFlows, AVideoThatDoesNotPlayThroughGrantsNothingAndLeavesTheGameRunning) {
  Json save = SixPlotSave();
  save["HarvestCounter"] = 5000;
  Launch(save);
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0.1", "SkippedAds"}, {"fail ads on", "NoAds"}, {"net off", "NotConnected"}};
  // The commands add up, since none is taken back: in the last round ads still fail while the net
  // is off, and NotConnected has to win over NoAds.
  for (const auto& [command, notice] : cases) {
    SCOPED_TRACE(notice);
    game.Tap("HarvestButton");
    game.Do(command);
    game.Tap("Popup.Main", 1);
    // A sheet exists just when a video has really started. In the first round it is cancelled,
    // which ends in SkippedAds.
    if (!game.State()["sheet"].is_null()) game.Tap("Sheet.Cancel", 1);
    EXPECT_THAT(game.Popups(), ElementsAre(notice));
    game.Tap("Popup.Main");

    // A counter that drops by 2 in two seconds proves that the game was not left paused by the
    // failed video.
    const double before = game.Player()["HarvestCounter"];
    game.Wait(2);
    EXPECT_NEAR(game.Player()["HarvestCounter"], before - 2, 0.1);
    EXPECT_EQ(game.State()["mode"], "Collect");
    EXPECT_TRUE(game.CanPress("Plot1"));
  }
}

TEST_F(PopupFlows, AHarvestByTapsPaysItsSharesAndHoldsThemOnceInEveryFrame) {
  Launch(SixPlotSave());
  game.Tap("HarvestButton");
  EXPECT_THAT(game.Popups(), ElementsAre("PreHarvest"));
  game.Tap("Popup.Main", 1);
  ASSERT_NO_FATAL_FAILURE(SellEveryPlot());
  // The payout moves shares from MarketShares to the purse over several frames, so their sum has
  // to stay 1337 at each step. HarvestCounter may restart only once nothing is waiting; if it did
  // so earlier or later, quitting in between could lose the harvest or offer it twice. The back
  // commands must not disturb any of this.
  for (int step = 0; step < 20; ++step) {
    const Json player = game.Player();
    const double waiting = ValueOf(player["MarketShares"]);
    EXPECT_NEAR(ValueOf(player["Money"]["Shares"]) + waiting, 1337, 0.01);
    EXPECT_EQ(player["HarvestCounter"] > 86000, waiting == 0);
    game.Do("back");
    game.Wait(0.1);
  }
  game.Wait(3);
  EXPECT_THAT(game.Popups(), IsEmpty());
  EXPECT_NEAR(Purse("Shares"), 1337, 0.01);
  EXPECT_THAT(game.Targets(), testing::IsSupersetOf({"Plot1", "MainMenuButton", "BuildButton", "StorageButton"}));
  EXPECT_TRUE(game.Shows("1.34K")) << "The counters are back.";
}

TEST_F(PopupFlows, AnEarlyHarvestCostsAVideoAndSurvivesQuittingDuringThePayout) {
  Json save = SixPlotSave();
  save["HarvestCounter"] = 5000;
  Launch(save);
  game.Tap("HarvestButton");
  AcceptVideo();
  ASSERT_NO_FATAL_FAILURE(SellEveryPlot());
  game.Wait(0.8);
  // The range proves that the game is quit in mid-payout. With an empty or a full purse the
  // relaunch would test nothing.
  ASSERT_THAT(Purse("Shares"), testing::AllOf(testing::Gt(1), testing::Lt(1336)));
  // The rest of the shares must come out of the saved MarketShares after the restart and add up to
  // the same 1337.
  game.Relaunch().Wait(5);
  EXPECT_NEAR(Purse("Shares"), 1337, 0.01);
  EXPECT_GT(game.Player()["HarvestCounter"], 86000);
}

TEST_F(PopupFlows, ResettingProgressCanBeCancelledAndOtherwiseGreetsANewPlayer) {
  Launch(SixPlotSave());
  game.Tap("MainMenuButton");
  game.Tap("Tab.Settings");
  game.Tap("Settings.Reset");
  // The second button cancels, so all six plots must still be there. The main button then wipes
  // them, and WaitForFarm is needed because the farm is loaded anew.
  game.Tap("Popup.Second");
  EXPECT_EQ(game.Player()["IncomeMakers"].size(), 6);

  game.Tap("Settings.Reset");
  game.Tap("Popup.Main", 2);
  game.WaitForFarm();
  EXPECT_THAT(game.Player()["IncomeMakers"], IsEmpty());
  EXPECT_THAT(game.Popups(), ElementsAre("FirstTime"));
  game.Tap("Popup.Main");
  EXPECT_EQ(game.Player()["FirstLaunch"], false);
}

// Starts on a farm whose absences are greeted by PrePause, the popup that offers to double them
// for a video. StayAway returns what an absence credited, and ExpectVideoPays checks that a video
// credits that amount again.
class DailyDouble : public PopupFlows {
 protected:
  void SetUp() override {
    Json save = FarmSave(1);
    save["GainedBonusIds"] = {"id_Coins_1_1"};
    Launch(save);
  }

  /// The coins credited for an absence.
  double StayAway() {
    // The coins are already in the purse while PrePause is still open. The video adds a second
    // payment and does not release the first.
    const double before = Purse("Coins");
    game.Do("away 7200");
    game.Wait(1);
    EXPECT_THAT(game.Popups(), ElementsAre("PrePause"));
    return Purse("Coins") - before;
  }

  void ExpectVideoPays(double coins) {
    const double before = Purse("Coins");
    AcceptVideo();
    EXPECT_THAT(game.Popups(), ElementsAre("PostPause"));
    EXPECT_NEAR(Purse("Coins") - before, coins, coins * 0.01);  // The plant works on meanwhile.
  }
};

TEST_F(DailyDouble, PaysTheAbsenceOnceMore) {
  ExpectVideoPays(StayAway());
  game.Tap("Popup.Main");
  EXPECT_THAT(game.Popups(), IsEmpty());
  EXPECT_EQ(game.Player()["dailyDoubleWatchAdNumber"], 1);
  EXPECT_GT(game.Player()["DailyDoubleCounter"], 86000);
}

// An amount kept from the first absence would make the second video pay about twice what is
// expected, far outside the 1% that ExpectVideoPays allows.
TEST_F(DailyDouble, AnAbsenceWhoseVideoFailedIsNotAddedToTheNext) {
  StayAway();
  game.Do("net off");
  game.Tap("Popup.Main", 1);
  game.Do("net on");
  // Clears what the failed video left open, because the next StayAway expects PrePause to be the
  // one popup on screen.
  game.Tap("Popup.Main", 4);
  ExpectVideoPays(StayAway());
}

}  // namespace
}  // namespace ludrel
