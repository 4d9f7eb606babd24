/*
 * Tests how the game takes its balance and its clock from the back end, and how it copes when the
 * network drops on the way. Publish writes the offered version and balance file into the game's
 * folder, and Reconnect makes the game look again by dropping the network and restoring it. The
 * name of the first rank serves as the marker: it shows whether the shipped or the published
 * balance is in force. The log tells downloads and logins apart from results that were merely
 * kept.
 */
#include "core/save/ludrel_serializer.h"
#include "data/db_manager.h"
#include "data/logic_settings.h"
#include "host/local/curl_http.h"
#include "services/connection_util.h"
#include "services/server_time.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

// Offers are measured against this version: 101081 is newer by one, while 101080 is the same and
// must be ignored.
constexpr int kShippedVersion = 101080;

class BackEnd : public testing::Test {
 protected:
  BackEnd() {
    game.WithSave(FarmSave(2)).LaunchHere();
    // Both names are read before anything is published. Borrowing the title of level 7 gives a
    // valid name that differs from that of level 1.
    shippedRank = DbManager::GetTitleForLevel(1);
    newRank = DbManager::GetTitleForLevel(7);
  }

  /// The shipped balance, but for the name of the first rank.
  static std::string BalanceFile(const std::string& rank) {
    // Asking for the defaults also puts them back in force, so build the file before checking
    // which balance the game uses.
    LogicSettings settings = DbManager::GetDefaultLogicSettings();
    settings.LevelTitles[1] = rank;
    return LudrelSerializer::ToJson(settings);
  }

  void Publish(const std::string& version, const std::string& file) {
    game.Folder().Write("backend/title_data.json", Json{{"LogicSettingsVersion", version}}.dump());
    game.Folder().Write("backend/LudrelLogicData.json", file);
  }

  void Reconnect(double seconds = 3) {
    // The brief loss of the network is what triggers a new login and a new look at the published
    // version.
    for (const char* command : {"net off", "wait 0.1", "net on"}) game.Do(command);
    game.Wait(seconds);
  }

  void RunUntilLogged(const std::string& line) {
    // The game advances frame by frame, up to five seconds, and stops in the frame where the line
    // appears. Longer waits would run past the moment that a test wants to interrupt.
    for (int frame = 0; frame < 300 && game.CountLogged(line) == 0; ++frame) game.Wait(1. / 60);
    ASSERT_EQ(game.CountLogged(line), 1);
  }

  int Installed() { return game.Player()["installedLogicVersion"]; }

  Game game;
  std::string shippedRank, newRank;
};

TEST_F(BackEnd, ANewerBalanceFileIsAppliedAndKept) {
  Publish("101081", BalanceFile(newRank));
  Reconnect();
  EXPECT_EQ(DbManager::GetTitleForLevel(1), newRank);
  EXPECT_EQ(Installed(), 101081);

  // The version stays the same while the file becomes useless. If the rank still returns, it came
  // from the copy kept in the player's state and not from a second download.
  Publish("101081", "gone");
  DbManager::GetDefaultLogicSettings();  // Back to the tables, as after a start.
  ASSERT_EQ(DbManager::GetTitleForLevel(1), shippedRank);
  Reconnect();
  EXPECT_EQ(DbManager::GetTitleForLevel(1), newRank);

  game.Relaunch();
  EXPECT_THAT(game.Player()["remoteLogicSettings"]["LevelTitles"][0].dump(), testing::HasSubstr(newRank));
  EXPECT_EQ(game.CountLogged("logic data was successfully downloaded"), 1);
  // The second reconnection and the relaunch each found the installed version up to date.
  EXPECT_EQ(game.CountLogged("Logic settings is`nt need to be updated"), 2);
}

TEST_F(BackEnd, ABadFileOrAVersionThatIsNotNewerChangesNothing) {
  const std::string good = BalanceFile(newRank);
  // The first five offers have a newer version but a file that is cut, empty, null, wrongly shaped
  // or too long. The last three have a good file but a version that is equal, not purely a number,
  // or too large for a 32-bit integer.
  const std::pair<std::string, std::string> offers[] = {
      {"200000", good.substr(0, good.size() / 2)},
      {"200000", ""},
      {"200000", "null"},
      {"200000", R"({"LevelTitles":{"1":"Boss"}})"},
      {"200000", good + std::string(CurlHttp::kMaxBodyBytes, ' ')},
      {"101080", good},
      {"200000 beta", good},
      {"99999999999", good},
  };
  for (const auto& [version, file] : offers) {
    SCOPED_TRACE(version + ": " + file.substr(0, 40));
    Publish(version, file);
    Reconnect();
    EXPECT_EQ(DbManager::GetTitleForLevel(1), shippedRank);
    EXPECT_EQ(Installed(), kShippedVersion);
    // A refused offer must not hold up the connection, or the player would stay offline because of
    // a bad file.
    EXPECT_TRUE(ConnectionUtil::ConnectedAndReady());
  }
}

TEST_F(BackEnd, ADownloadCutByTheNetworkIsMadeUpForOnItsReturn) {
  Publish("101081", BalanceFile(newRank));
  Reconnect(0);
  // The network has to go after the address has arrived and before the file has, so a fixed wait
  // would be too coarse.
  RunUntilLogged("received remote settings url");
  game.Do("net off");
  game.Wait(1);
  EXPECT_EQ(game.CountLogged("logic data failed to download"), 1);
  EXPECT_EQ(Installed(), kShippedVersion);

  Reconnect();
  EXPECT_EQ(Installed(), 101081);
}

TEST_F(BackEnd, TheNetworkLostDuringTheWaitLeavesTheGameNotReadyUntilItReturns) {
  // Becoming ready takes about two seconds after the network returns: 1.9 is just too short, and
  // the 2.2 used below is enough.
  Reconnect(1.9);
  EXPECT_FALSE(ConnectionUtil::ConnectedAndReady());
  game.Do("net off");
  game.Wait(3);
  EXPECT_FALSE(ConnectionUtil::ConnectedAndReady());
  // The farm itself stays playable while the connection is not ready.
  EXPECT_TRUE(game.CanPress("BuildButton"));

  Reconnect(2.2);
  EXPECT_TRUE(ConnectionUtil::ConnectedAndReady());
  EXPECT_TRUE(game.CanPress("Booster.Recycle"));
  EXPECT_EQ(game.CountLogged("PlayFabID: "), 1) << "the client was still logged in";
  EXPECT_EQ(game.CountLogged("FB. OnConnect login"), 0) << "nobody has logged in to the social network";
}

TEST(ServerClock, ArrivesWithTheFirstLoginAndIgnoresTheDevicesClock) {
  Game game;
  // The back end fails from the start, so the first login brings no time, and the clock must say
  // so instead of offering the device's.
  game.WithSave(FarmSave(1)).StartHere().Do("fail backend on");
  game.WaitForFarm();
  EXPECT_EQ(game.CountLogged("Error: PlayFab authentication failed. Details: "), 1);
  EXPECT_FALSE(ServerTime::Instance()->HasTime());

  for (const char* command : {"fail backend off", "net off", "wait 1", "net on", "wait 3"}) game.Do(command);
  ASSERT_TRUE(ServerTime::Instance()->HasTime());
  const DateTime before = ServerTime::Instance()->CurrentTime();
  EXPECT_NEAR(before.SecondsSince(DateTime::UtcNow()), 0, 0.1);

  for (const char* command : {"clock 86400", "away 600", "wait 1"}) game.Do(command);
  // The device's clock jumped by a day, but just the 600 seconds away and the one second of
  // waiting may count.
  EXPECT_NEAR(ServerTime::Instance()->CurrentTime().SecondsSince(before), 601, 0.1);
}

}  // namespace
}  // namespace ludrel
