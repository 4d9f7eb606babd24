/*
 * Runs rewarded videos from request to end and checks that each request is answered by a reward or
 * a failure, and that the game is handed back afterwards. The Videos fixture owns the running game
 * and counts both callbacks. Tests call Request, act on the video or the network, and then let
 * ExpectEndIn check the popup, time scale, music and busy flag.
 */
#include "platform/ads.h"
#include "core/player_data.h"
#include "engine/base/time.h"
#include "platform/platform.h"
#include "services/ad_manager.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

class Videos : public testing::Test {
 protected:
  Videos() { game.WithSave(FarmSave(2)).LaunchHere(); }

  void Request() {
    // Both callbacks capture the fixture, so it has to outlive any request that is still open.
    AdManager::Instance()->ShowAd("X2", {}, Action::Unowned([this] { ++rewards; }),
                                  Action::Unowned([this] { ++failures; }));
    game.Wait(0.5);
  }

  /// The request has ended in this popup alone, and closing it leaves a running, audible game.
  void ExpectEndIn(const std::vector<std::string>& popups) {
    game.Wait(1);
    EXPECT_EQ(game.Popups(), popups);
    if (!popups.empty()) game.Tap("Popup.Outside", 1);
    EXPECT_TRUE(game.CanPress("BuildButton"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerData::Instance()->MuteMusic);
    EXPECT_FALSE(AdManager::AdIsProcessed);
  }

  Game game;
  int rewards = 0, failures = 0;
};

TEST_F(Videos, AWatchedVideoRewardsOnceHoweverOftenTheServiceWasStarted) {
  // Losing and regaining the network starts the service again. The log must still show a single
  // first load and a single view, since doubled listeners would reward twice.
  for (const char* command : {"net off", "wait 1", "net on", "wait 3"}) game.Do(command);
  Request();
  EXPECT_EQ(game.State()["sheet"], "Ad");
  // The game stands still while the video is on the screen.
  EXPECT_EQ(Time::Scale(), 0);
  game.Wait(5);
  // About five and a half seconds in, the video can just be cancelled; the button that confirms it
  // appears within the next second.
  EXPECT_THAT(game.Targets(), testing::UnorderedElementsAre("Sheet.Advert", "Sheet.Cancel"));
  game.Wait(1);
  game.Tap("Sheet.Confirm");
  ExpectEndIn({});
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(game.CountLogged("AdViewed. From: X2"), 1);
  EXPECT_EQ(game.CountLogged("AdLoaded. From: FirstAdLoad"), 1);
}

TEST_F(Videos, TwoSkipsWithinFiveSecondsBothGiveTheGameBack) {
  // Each turn takes about two and a half seconds, so the second skip falls within five seconds of
  // the first.
  for (int skips = 1; skips <= 2; ++skips) {
    Request();
    game.Tap("Sheet.Cancel", 0);
    ExpectEndIn({"SkippedAds"});
    EXPECT_EQ(failures, skips);
  }
  EXPECT_EQ(rewards, 0);
}

TEST_F(Videos, FailuresAreExplainedAndTheServiceRecovers) {
  game.Do("net off");
  Request();
  ExpectEndIn({"NotConnected"});

  for (const char* command : {"net on", "wait 3", "fail ads on"}) game.Do(command);
  Request();
  ExpectEndIn({"NoAds"});

  game.Do("fail ads off");
  Request();  // Nothing is loaded, and this request is what loads the next video.
  ExpectEndIn({"NotConnected"});
  // All three requests failed, each exactly once, and the next one is played from the video loaded
  // in the meantime.
  EXPECT_EQ(failures, 3);

  Request();
  game.WatchVideo();
  EXPECT_EQ(rewards, 1);
}

TEST_F(Videos, ALoadThatFailsBehindARunningVideoDoesNotEndIt) {
  Request();
  game.Do("net off");
  // This load fails at once without a network, and its failure must not be taken for that of the
  // video being shown.
  Host().ads->Load("unit");
  game.WatchVideo();
  ExpectEndIn({});
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(Videos, QuittingDuringAVideoKeepsThePlayersSoundSettings) {
  // The two settings differ on purpose. Saving the silence of the video would turn MuteMusic on,
  // and resetting both would turn MuteSFX off.
  PlayerData::Instance()->MuteSFX = true;
  Request();
  const Json player = game.Relaunch().Player();
  EXPECT_EQ(player["MuteSFX"], true);
  EXPECT_EQ(player["MuteMusic"], false);
}

}  // namespace
}  // namespace ludrel
