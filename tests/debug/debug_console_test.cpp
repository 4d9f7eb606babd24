/*
 * Drives the debug commands of a running game and checks what they leave behind in the player's
 * data, the popups and the log. The shared fixture switches the console on, launches a game from a
 * JSON save and closes the popups of the launch, so that later popups belong to the command. A
 * test sends its command as text, lets game time pass in coarse frames and then reads the live
 * PlayerData. Commands that take a while are waited for until the game is quiet, and input is
 * tried afterwards to show that nothing was left blocked.
 */
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "debug/debug_options.h"
#include "engine/engine.h"
#include "gallery/inspection.h"
#include "services/server_time.h"
#include "shell/popups/popup_manager.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {

void PrintTo(const DebugOptions::Command& command, std::ostream* out) { *out << command.name; }

namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Enough for the commands' waits of a second, and quick through their long runs.
constexpr int kFramesPerSecond = 5;

/// The late game, with every step of the tutorial behind it.
Json LateSave() {
  Json save = LateGameSave();
  save["TutorialEvents"] = Json::array();
  // The list is emptied first, so steps already in the save are not listed twice.
  for (const TutorEvent step : EnumValues<TutorEvent>()) save["TutorialEvents"].push_back(ToString(step));
  return save;
}

class DebugConsoleTest : public testing::Test {
 protected:
  // Set before any launch. A game launched without it refuses debug commands, as
  // NeedTheConsoleAndAKnownName shows.
  DebugConsoleTest() { game.options.debugConsole = true; }

  void LaunchHere(const Json& save) {
    game.WithSave(save).LaunchHere();
    game.ClosePopups();
  }

  void Run(std::string_view command) { game.Do(fmt::format("debug {}", command)); }

  /// Until neither a popup nor a harvest has been seen for `quiet` seconds in a row.
  void WaitUntilIdle(double quiet = 5) {
    // Looks twice a second and starts counting again at each busy look, so the default of 5 takes
    // ten quiet looks in a row. The limit of 3600 is in seconds of the game. ASSERT_LT returns
    // from this method alone, so a caller has to look at HasFatalFailure() before it goes on.
    for (double idle = 0, waited = 0; idle < quiet; waited += 0.5) {
      ASSERT_LT(waited, 3600) << "the command does not end";
      game.Wait(0.5, kFramesPerSecond);
      const bool busy = PopupManager::PopupIsShown() || GameManager::Mode != FarmMode::Collect;
      idle = busy ? 0 : idle + 0.5;
    }
  }

  /// The shop opens and closes, and the build mode comes and goes.
  void ExpectInputIsTaken() {
    // Needs the shop closed and the mode at Collect to begin with: BuildButton toggles, so from
    // Build the first tap on it would lead out of the mode instead of into it.
    game.Tap("MainMenuButton", 1);
    EXPECT_TRUE(game.State()["shop"]);
    game.Tap("Shop.Close", 1);
    EXPECT_FALSE(game.State()["shop"]);
    game.Tap("BuildButton", 1);
    EXPECT_EQ(GameManager::Mode, FarmMode::Build);
    game.Tap("BuildButton", 1);
    EXPECT_EQ(GameManager::Mode, FarmMode::Collect);
  }

  Game game;
};

class EachDebugCommand : public DebugConsoleTest, public testing::WithParamInterface<DebugOptions::Command> {};

TEST_P(EachDebugCommand, RunsToItsEndInALateGameWhichStillTakesInput) {
  const std::string_view name = GetParam().name;
  LaunchHere(LateSave());
  PlayerData& player = *PlayerData::Instance();
  // A harvest command plays the one round that is missing, rather than dozens.
  int64_t harvests = 0;
  // For Complete_50_Harvests the goal is 50 and the save's rounds are set to 49, so one harvest
  // reaches it. For commands of other kinds `harvests` stays 0 and the rounds are left alone.
  for (const int64_t goal : {10, 50, 100}) {
    if (name == fmt::format("Complete_{}_Harvests", goal)) harvests = goal;
  }
  if (harvests > 0) player.HarvestRounds = harvests - 1;

  Run(name);
  // This command ends with a popup on the screen. WaitUntilIdle takes a shown popup for work in
  // progress, so it has to be closed before the wait.
  if (name == "ShowDailyDoublePopup") {
    EXPECT_THAT(game.Popups(), ElementsAreArray({"PrePause"}));
    game.ClosePopups();
  }
  WaitUntilIdle();
  // The time limit in WaitUntilIdle ends only that method; without this the checks below would run
  // against a command still at work.
  if (HasFatalFailure()) return;
  if (harvests > 0) {
    EXPECT_EQ(player.HarvestRounds, harvests);
  }
  // Upgrades of the storage show their page of the shop as they are bought.
  if (game.State()["shop"]) game.Tap("Shop.Close", 1);
  ExpectInputIsTaken();
  // A static setting outlives the game of this test, so a value changed by one command would
  // otherwise carry over into the tests that follow.
  FarmSettings::SendGiftCooldown = 86400;
}

// One test for each command, with the command's name as its suffix. GoogleTest wants these
// suffixes unique and made of letters, digits and underscores, which therefore binds the names of
// commands too.
INSTANTIATE_TEST_SUITE_P(DebugCommands, EachDebugCommand, testing::ValuesIn(DebugOptions::Commands()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugConsoleTest, AHarvestCommandPlaysOnlyTheCyclesThatAreMissing) {
  Json save = LateSave();
  // From 8 the mark of 10 is two rounds away, and the second run of the command finds none
  // missing.
  save["HarvestRounds"] = 8;
  LaunchHere(save);
  PlayerData& player = *PlayerData::Instance();
  const RollingNumber shares = player.GetMoney(GameCurrency::Shares);
  Run("Complete_10_Harvests");
  WaitUntilIdle();
  EXPECT_EQ(player.HarvestRounds, 10);
  EXPECT_GT(player.GetMoney(GameCurrency::Shares), shares) << "the payouts were not made";
  Run("Complete_10_Harvests");
  // A fixed wait rather than WaitUntilIdle: nothing should start, and 20 seconds give a harvest
  // started by mistake the time to show in the count.
  game.Wait(20, kFramesPerSecond);
  EXPECT_EQ(player.HarvestRounds, 10);
  EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(DebugConsoleTest, UpgradesAreBoughtPastTheMarkAndTheBuyingEndsWhenTheShopRunsDry) {
  LaunchHere(FarmSave(9));
  PlayerData& player = *PlayerData::Instance();
  Run("Buy_100_UpgradesForCoins");
  // A count of 100 does not stop the buying, one more does. There is no wait before this check, so
  // the purchases have to be made by the time Run returns.
  EXPECT_EQ(player.BoughtItemsCount[GameCurrency::Coins].ToString(), "101");
  // Every upgrade for coins is owned, the count stays below the mark, and a round that buys nothing ends it.
  player.BoughtItemsCount[GameCurrency::Coins] = 0;
  for (const Bonus* item : Bonus::BuyItems) {
    if (item->Currency == GameCurrency::Coins && item->Type != BonusType::AddDrawings) {
      player.GainedBonusIds.push_back(item->id);
    }
  }
  Run("Buy_100_UpgradesForCoins");
  game.Wait(1, kFramesPerSecond);
  ExpectInputIsTaken();
}

TEST_F(DebugConsoleTest, TheLevelIsOnlyEverRaised) {
  LaunchHere(LateSave());
  PlayerData& player = *PlayerData::Instance();
  // Asserted, since the next command must name the level already held: reaching 20 from 20 may
  // change neither the experience nor the bucks.
  ASSERT_EQ(player.CurrentLevel(), 20);
  const int experience = player.Expirience();
  const RollingNumber bucks = player.GetMoney(GameCurrency::Bucks);
  Run("ReachPlayerLevel_20");
  EXPECT_EQ(player.Expirience(), experience);
  EXPECT_EQ(player.GetMoney(GameCurrency::Bucks), bucks);

  Run("ReachPlayerLevel_50");
  // The experience lands exactly on the start of level 50, with nothing on top.
  EXPECT_EQ(player.Expirience(), DbManager::GetStartXpForLevel(50));
  EXPECT_EQ(player.CurrentLevel(), 50);
  EXPECT_GT(player.GetMoney(GameCurrency::Bucks), bucks) << "the level's reward";
  Run("ReachPlayerLevel_20");
  EXPECT_EQ(player.CurrentLevel(), 50);
}

std::vector<int> UnitsOnTheFarm() {
  std::vector<int> units;
  // The counts keep the order of GameManager::Plots(), so the expected lists below go by position.
  for (const IncomeMaker* plot : GameManager::Plots()) units.push_back(plot->UnitsCount);
  return units;
}

TEST_F(DebugConsoleTest, WorkersAreSharedOutOverTheFirstEightAreas) {
  LaunchHere(FarmSave(9, 5));
  // 100 / 8 is 12 after rounding down. Eight plots take 96, and the 4 left over are fewer than 12,
  // so the eighth plot ends with 12 + 4 = 16. The ninth lies outside the eight areas and stays at
  // 5.
  Run("Hire_100_WorkersToAllPlants");
  // An eighth of 100 each, until too few are left for another eighth; the last plot visited takes those.
  EXPECT_THAT(UnitsOnTheFarm(), ElementsAreArray({12, 12, 12, 12, 12, 12, 12, 16, 5}));
  Run("Hire_100_WorkersToAllPlants");
  EXPECT_THAT(UnitsOnTheFarm(), ElementsAreArray({12, 12, 12, 12, 12, 12, 12, 16, 5})) << "105 are more than 100";
}

TEST_F(DebugConsoleTest, BoxesAreBoughtForTheOpeningWhenNoneAreLeft) {
  Json save = LateSave();
  // With no boxes in stock, all four have to be bought by the command itself.
  save["DrawingsCount"] = Amount(0);
  LaunchHere(save);
  PlayerData& player = *PlayerData::Instance();
  const RollingNumber coins = player.GetMoney(GameCurrency::Coins);
  Run("Open_4_DrawingsVisual");
  // Each reveal stays up for a second or more.
  int reveals = 0;
  bool was = false;
  // Eighty looks of half a second cover 40 seconds. A reveal is counted when the popup appears
  // after a look without it, so one popup that stays up over several looks counts once.
  for (int half = 0; half < 80; ++half) {
    game.Wait(0.5, kFramesPerSecond);
    const bool shown = PopupManager::IsShown(PopupType::PuzzlePopup);
    if (shown && !was) ++reveals;
    was = shown;
  }
  EXPECT_EQ(reveals, 4);
  EXPECT_EQ(player.DrawingsCount, 0);
  EXPECT_EQ(player.GetMoney(GameCurrency::Coins), coins) << "each box is paid for with coins granted for it";
}

TEST_F(DebugConsoleTest, TheClockCommandsMoveTheirTimesAndKeepTheFriends) {
  Json save = FarmSave(4);
  // The steps below add up: 24 hours back gives 31 December 10:00, one hour more gives 09:00, and
  // the console's button takes off another day, to 30 December 09:00.
  save["rewardedTime"] = "2027-01-01T10:00:00Z";
  save["maxEcoTime"] = "1.05:17:09";
  save["SendGiftCounters"] = {{"friend-1", "2027-01-02T09:00:00Z"}, {"friend-2", "2027-01-01T20:00:00Z"}};
  LaunchHere(save);
  PlayerData& player = *PlayerData::Instance();
  Run("SkipDaily24Hours");
  EXPECT_EQ(player.rewardedTime.ToIso(), "2026-12-31T10:00:00Z");
  EXPECT_EQ(game.CountLogged("Skipped 24 hours. Now reward time is: 2026-12-31T10:00:00Z"), 1);
  Run("SkipDaily1Hour");
  EXPECT_EQ(player.rewardedTime.ToIso(), "2026-12-31T09:00:00Z");
  // The console's own cheat waits for the server's clock, which the back end has given by now.
  ASSERT_TRUE(ServerTime::Instance()->HasTime());
  game.Tap("DebugButton", 1);
  game.Tap("Debug.SkipDaily", 0.5);
  EXPECT_EQ(player.rewardedTime.ToIso(), "2026-12-30T09:00:00Z");

  Run("ConvertEcoTimeToSeconds");
  // The 5 matches the hours field of 1.05:17:09 alone; the whole span would be 105,429 seconds.
  EXPECT_EQ(player.maxEcoTime.TotalSeconds(), 5);

  Run("ResetAllSendGiftCooldown");
  ASSERT_EQ(player.SendGiftCounters.size(), 2U);
  // The friends are compared without regard to order. Their entries have to survive with an end
  // moved to the present, so a reset that simply emptied the map would fail.
  for (const auto& [friendId, end] : player.SendGiftCounters) {
    EXPECT_THAT((std::vector<std::string>{"friend-1", "friend-2"}), Contains(friendId));
    EXPECT_NEAR(end.SecondsSince(DateTime::Now()), 0, 1);
  }
}

// Uses no fixture, because DebugConsoleTest turns the console on and the first half needs a game
// without it.
TEST(DebugCommands, NeedTheConsoleAndAKnownName) {
  Game plain;
  plain.WithSave(FarmSave(2)).Launch();
  EXPECT_THAT(plain.Targets(), Not(Contains("DebugButton")));
  const Json before = plain.State();
  const Json refused = plain.Try("debug Gain1000Coin");
  EXPECT_EQ(refused["ok"], false);
  EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("--debug"));
  // The whole state is compared, so a refused command may not have done part of its work.
  EXPECT_EQ(plain.State(), before);

  Game debugging;
  debugging.options.debugConsole = true;
  debugging.WithSave(FarmSave(2)).Launch();
  EXPECT_THAT(debugging.Targets(), Contains("DebugButton"));
  const Json earlier = debugging.State();
  // In turn: no name at all, a name cut short, the wrong case, an unknown name, and two names at
  // once. None may match loosely or run its first word.
  for (const char* command :
       {"debug", "debug Gain1000", "debug gain1000coin", "debug SetPlayerLevel", "debug Gain1000Coin Gain1000Coin"}) {
    EXPECT_EQ(debugging.Try(command)["ok"], false) << command;
  }
  EXPECT_EQ(debugging.State(), earlier);
  debugging.Do("debug Gain1000Coin");
  EXPECT_EQ(ValueOf(debugging.Player()["Money"]["Coins"]), 1000);
}

TEST_F(DebugConsoleTest, TheConsoleAndTheSceneOfAnimationsAreCompleteAndFit) {
  LaunchHere(LateSave());
  const auto expectNoFlaws = [this](const char* where) {
    game.Wait(1, kFramesPerSecond);
    EXPECT_THAT(FindFlaws(game.driver()), IsEmpty()) << where;
  };
  game.Tap("DebugButton", 1);
  expectNoFlaws("console");
  // Each drag pulls the list up by 400 pixels, from 600 to 200.
  for (int drag = 0; drag < 4; ++drag) game.Do("drag 640 600 640 200 0.3");
  expectNoFlaws("the end of the list");
  EXPECT_TRUE(game.CanPress("Debug.IsFbProfileLoaded"));
  game.Tap("Debug.IsFbProfileLoaded", 0.5);
  EXPECT_EQ(game.CountLogged("FB profile loaded: False"), 1);
  EXPECT_FALSE(game.CanPress("Debug.Close")) << "a command closes the console";

  game.Tap("DebugButton", 1);
  game.Tap("Debug.AnimationTest", 1);
  expectNoFlaws("animations");
  Node& scene = *Scenes::Find("AnimationTest");
  // Reads the scene anew at each call, so it can be compared before and after a press. A list
  // rather than one name also catches two grades shown together.
  const auto shown = [&scene] {
    std::vector<std::string> grades;
    for (const char* grade : {"Grade1", "Grade2", "Grade3"}) {
      if (scene.Find(grade)->ActiveSelf()) grades.emplace_back(grade);
    }
    return grades;
  };
  EXPECT_THAT(shown(), ElementsAreArray({"Grade1"}));
  game.Tap("Animations.Next", 0.1);
  EXPECT_THAT(shown(), ElementsAreArray({"Grade2"}));
  game.Tap("Animations.Collect", 0.1);
  EXPECT_EQ(scene.Find("Gas2")->Get<Animator>()->CurrentState(), "Collect_Gas2");
  game.Tap("Animations.ShowCrop", 0.1);
  EXPECT_EQ(scene.Find("Coal3")->Get<Animator>()->CurrentState(), "Show_Coal3") << "hidden panels play too";
  EXPECT_GT(game.CountLogged("Show_smoke Exception: "), 0) << "an animator without the state is named";
  // From Grade2 the first press leads to Grade3 and the second wraps round to Grade1.
  for (int press = 0; press < 2; ++press) game.Tap("Animations.Next", 0.1);
  EXPECT_THAT(shown(), ElementsAreArray({"Grade1"}));
  expectNoFlaws("animations again");

  game.Do("back");
  game.Wait(1, kFramesPerSecond);
  EXPECT_EQ(Scenes::Find("AnimationTest"), nullptr);
  EXPECT_THAT(game.Popups(), IsEmpty()) << "the back key went to the scene alone";
  ExpectInputIsTaken();
}

}  // namespace
}  // namespace ludrel
