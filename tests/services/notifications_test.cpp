/*
 * Checks which reminders a pause schedules, under which names and with what delays in seconds. The
 * Pause helper reads the entries of one pause from the journal and drops the three fixed ones, so
 * that a test compares only what depends on the player's state.
 */
#include <map>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/storage/ludrel_storage_manager.h"
#include "services/server_time.h"
#include "shell/tf.h"
#include "support/journal.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using Delays = std::map<std::string, int>;

const Delays kComeBack = {{"Reminder24H", 86'400}, {"ReminderWeekly", 604'800}, {"ReminderMonthly", 2'592'000}};

class Reminders : public testing::Test {
 protected:
  /// What a pause schedules beyond the three reminders that it always does.
  Delays Pause() {
    // Empties the journal so that entries from before this pause are not counted.
    journal.Take();
    game.Do("pause");
    Delays delays;
    for (const Json& entry : journal.Take()) {
      // emplace fails on a name that is scheduled twice in one pause.
      EXPECT_TRUE(delays.emplace(entry["schedule"], entry["delay"]).second) << entry;
      messages[entry["schedule"]] = entry["message"];
    }
    // The entries are taken before resuming, so the cancellation that a resume writes stays in the
    // journal for the test.
    game.Do("resume");
    EXPECT_THAT(delays, testing::IsSupersetOf(kComeBack));
    std::erase_if(delays, [](const auto& entry) { return kComeBack.contains(entry.first); });
    return delays;
  }

  Game game;
  Journal journal{game, "notifications.log"};
  std::map<std::string, std::string> messages;
};

TEST_F(Reminders, APauseSchedulesWhatComesDueFirstAndAResumeWithdrawsIt) {
  Json save = FarmSave(7);
  save["GainedBonusIds"] = {"id_Coins_1_1"};
  game.WithSave(save).LaunchHere();
  PlayerData& player = *PlayerData::Instance();
  const std::pair<const char*, float> boosters[] = {{"Coal", 900},     {"Geo", 500}, {"Wind", 500},
                                                    {"Water", 700.9f}, {"Nuke", 10}, {"Recycle", 5}};
  for (const auto& [name, seconds] : boosters) player.BonusCounters[name] = seconds;
  player.HarvestCounter = 120.5f;
  player.rewardedTime = ServerTime::Instance()->CurrentTime().AddSeconds(-86'000);
  GameManager::GetIncomeMaker(4)->ecoScore = -50;  // It has run out already.
  GameManager::GetIncomeMaker(5)->ecoScore = -40;

  // Fractions are dropped: 700.9 gives 700 and 120.5 gives 120. The daily reward was taken 86,000
  // seconds ago, which leaves 400 of the 86,400 in a day. Coal, at 900, gets no entry.
  const Delays expected = {{"Hydro", 700},
                           {"AnyX2", 500},
                           {"HarvestDay", 120},
                           {"DailyRewards", 400},
                           {"LudrelStorage", LudrelStorageManager::IncomeSeconds()},
                           {"EcoExpiredHeat", GameManager::GetIncomeMaker(5)->GetEcoExpirationSeconds()}};
  EXPECT_EQ(Pause(), expected);
  EXPECT_THAT(messages["Hydro"], testing::HasSubstr(TF::Get("Plots.Hydro1")));
  EXPECT_THAT(journal.Take(), testing::ElementsAre(Json{{"cancel", "all"}}));

  player.iSPushNotificationOff = true;
  game.Do("pause");
  game.Quit();
  for (const Json& entry : journal.Take()) EXPECT_FALSE(entry.contains("schedule")) << entry;
}

TEST_F(Reminders, TheShortOnesAreForTheFirstThreeDays) {
  const Delays short_ones = {{"Reminder90min", 5400}, {"Reminder240min", 14'400}};
  // Starts 600 seconds short of three days, at 258,600; moving the clock by 600 reaches the limit,
  // and the short reminders stop.
  game.Launch().Relaunch(3 * 86'400 - 600);
  EXPECT_EQ(Pause(), short_ones);
  game.Do("clock 600");
  EXPECT_EQ(Pause(), Delays());
}

}  // namespace
}  // namespace ludrel
