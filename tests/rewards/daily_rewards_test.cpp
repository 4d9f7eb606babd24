/*
 * Follows the daily reward calendar from the first claim into its second round, and checks that a
 * day can be neither hurried nor paid twice. Each test opens the calendar through OpenCalendar,
 * taps a day and reads the effect from the player's JSON. A day passes through the away command,
 * while changing the device clock must not open the next one.
 */
#include <fmt/core.h>

#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

void OpenCalendar(Game& game) {
  game.Wait(3, 10);
  game.ClosePopups();
  game.Tap("DailyRewardsButton");
}

// The amounts are fixed because two rewards are checked against them: day 3 adds half of the coins
// held, and day 6 is expected to add 100 shares.
Json CalendarSave() {
  Json save = FarmSave(6);
  save["Money"] = {{"Coins", Amount(1000)}, {"Shares", Amount(1000)}};
  return save;
}

TEST(DailyRewards, TwentyNineDaysGoRoundTheCalendar) {
  Game game;
  game.WithSave(CalendarSave()).Launch();
  for (int day = 1; day <= 29; ++day) {
    SCOPED_TRACE(day);
    OpenCalendar(game);
    // Taken after the calendar is open, so coins credited for the absence are already included and
    // the difference holds the reward alone.
    const Json before = game.Player();
    // Day 29 gives 28 % 28 + 1 = 1, the first cell again.
    game.Tap(fmt::format("Day.{}", (day - 1) % 28 + 1), 0.5);
    const Json after = game.Player();
    const auto gained = [&](const char* currency) {
      return ValueOf(after["Money"][currency]) - ValueOf(before["Money"][currency]);
    };
    // The first week has each kind of reward.
    switch (day) {
      case 1:
      case 29:
        EXPECT_NEAR(gained("Bucks"), 10, 1e-6);
        break;
      case 3:
        EXPECT_NEAR(gained("Coins"), ValueOf(before["Money"]["Coins"]) / 2, 1);
        break;
      case 4:
        EXPECT_EQ(ValueOf(after["DrawingsCount"]), ValueOf(before["DrawingsCount"]) + 1);
        break;
      case 5:
        // Half a second of the six hours has already run by the time the state is read.
        EXPECT_THAT(after["maxEcoTime"].get<std::string>(), testing::StartsWith("05:59:59"));
        break;
      case 6:
        EXPECT_NEAR(gained("Shares"), 100, 0.01);
        break;
    }
    EXPECT_TRUE(game.Shows("23:59:59"));
    // rewardedDay counts from zero within a round: day 29 is 0 + 28 * 1 + 1.
    ASSERT_EQ(after["rewardedDay"].get<int>() + 28 * after["rewardedCycles"].get<int>() + 1, day);
    game.Do("away 86400");
  }
}

TEST(DailyRewards, TheDevicesClockDoesNotHurryTheNextDay) {
  Game game;
  game.WithSave(CalendarSave()).Launch();
  OpenCalendar(game);
  EXPECT_FALSE(game.Shows("00:00:00"));
  game.Tap("Day.1");
  game.Do("clock 200000");
  game.Wait(1);
  EXPECT_FALSE(game.CanPress("Day.2"));

  // Losing and regaining the connection must not let the changed clock in either. The seconds are
  // left out of the countdown below, as some have passed since the claim.
  game.Do("net off");
  game.Wait(1);
  game.Do("net on");
  OpenCalendar(game);
  EXPECT_FALSE(game.CanPress("Day.2"));
  EXPECT_TRUE(game.Shows("23:59:"));
}

TEST(DailyRewards, ADayIsPaidOnceHoweverTheCalendarIsClosedAndTapped) {
  Game game;
  game.WithSave(CalendarSave()).Launch();
  OpenCalendar(game);
  const double bucks = ValueOf(game.Player()["Money"]["Bucks"]);
  OpenCalendar(game);
  const Json screen = game.Do("screen");
  const Json& rect = std::ranges::find(screen["targets"], "Day.1", [](const Json& t) { return t["name"]; })->at("rect");
  // Day.1 must be on screen here, as the search result is used unchecked. The fixed point inside
  // its cell lets later taps land there even when Day.1 is no longer a target.
  const std::string tap = fmt::format("tap {} {}", rect[0].get<int>() + 60, rect[1].get<int>() + 70);
  // Two taps, a close and two more taps follow without a wait, so the claim has to be recorded at
  // once and not after an animation.
  for (const std::string& command : {tap, tap, std::string("back"), tap, tap}) game.Do(command);
  game.Wait(1);
  EXPECT_EQ(game.Player()["rewardedDay"], 0);
  EXPECT_EQ(ValueOf(game.Player()["Money"]["Bucks"]), bucks + 10);
}

}  // namespace
}  // namespace ludrel
