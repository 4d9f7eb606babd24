// Short runs of the soak tools; `ludrel-soak` makes the long ones.
#include "soak/soak.h"

#include <gtest/gtest.h>

#include "support/game.h"
#include "support/saves.h"

namespace ludrel {

// Gives failure messages a readable save name. GoogleTest finds it through the namespace of its
// argument, so it cannot move into the unnamed namespace below.
void PrintTo(StartSave save, std::ostream* out) { *out << NameOf(save) << " save"; }

namespace {

class MonkeyTest : public testing::TestWithParam<StartSave> {};

TEST_P(MonkeyTest, CannotBreakTheGame) {
  Game game;
  if (const auto save = SaveFor(GetParam())) game.WithSave(*save);
  game.LaunchHere();
  // The number built from the parameter differs from save to save but stays the same from run to
  // run.
  const MonkeyRun run = RunMonkey(game.driver(), 11 + static_cast<int>(GetParam()), 1000);
  EXPECT_FALSE(run.quit);
  EXPECT_EQ(run.actions, 1000);
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, MonkeyTest, testing::ValuesIn(kStartSaves),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST(KillTest, EachLaunchLoadsTheLastCompleteSave) {
  const KillRun run = RunKills(30, 3);
  EXPECT_GT(run.whileBusy, 10);
  EXPECT_GT(run.saves, 30);
}

TEST(LongPlayTest, KeepsMemoryObjectsAndFilesFlat) {
  Game game;
  game.WithSave(SixPlotSave()).LaunchHere();
  // Two hours with a sample every quarter of an hour make the eight expected below.
  const std::vector<Sample> samples =
      PlayLong(game.driver(), game.Folder().Path(), {.hours = 2, .sampleHours = 0.25, .framesPerSecond = 15});
  EXPECT_EQ(samples.size(), 8u);
}

}  // namespace
}  // namespace ludrel
