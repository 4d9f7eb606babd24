// The tutorial from a new game to its last step, played by the bot, and its coin gifts.
#include <fmt/format.h>

#include "support/child_process.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSteps[] = {
    "UnlockArea1", "Gain15",      "Plant7Units", "UnlockArea2", "CoalBooster", "Gain900",       "AutoProgress1",
    "Recycle",     "Gain33K",     "Gain16M",     "UnlockArea6", "Harvest",     "IncreaseAll3x", "Eco50",
    "UnlockArea3", "WindBooster", "UnlockArea5", "HeatBooster", "UnlockArea7", "WaterBooster",  "UnlockArea9",
    "OpenDraw4",   "OrderDraw",   "BuyDraw",     "AllBoosters", "Finish"};

/// The bot on a game of its own, playing in the fewest visits, until so many steps are on record.
class TutorialPlayer {
 public:
  struct Run {
    int status;
    std::string output;
  };

  Run Play(int steps, bool skipsVideos = false) {
    std::vector<std::string> arguments{"--data",  game_.Folder().Path(), "--now",  now_.ToIso(),
                                       "--steps", std::to_string(steps), "--brisk"};
    if (skipsVideos) arguments.emplace_back("--skip-videos");
    ChildProcess bot("ludrel-bot", arguments, true);
    Run run{};
    for (std::string line = bot.ReadLine(); !line.empty(); line = bot.ReadLine()) {
      run.output += line + "\n";
      if (line.starts_with("left at ")) now_ = *DateTime::ParseIso(line.substr(8));
    }
    run.status = bot.Finish();
    return run;
  }

  std::vector<std::string> StepsDone() const {
    return Json::parse(game_.Folder().Read("SaveData"))["TutorialEvents"].get<std::vector<std::string>>();
  }

 private:
  Game game_;
  DateTime now_ = game_.options.now;
};

void ExpectFinished(const TutorialPlayer& player) {
  EXPECT_THAT(player.StepsDone(), testing::ElementsAreArray(kSteps));
}

// The bot notes a fault, and fails, for a "Missing " line in the log and for a finger that shows over anything but a
// target that can be pressed.
TEST(Tutorial, ANewGameGoesThroughEveryStepWithTheFingerOnWhatCanBePressed) {
  TutorialPlayer player;
  const TutorialPlayer::Run run = player.Play(std::size(kSteps));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("FAULT")));
  EXPECT_THAT(run.output, HasSubstr("reached: tutorial finished"));
  ExpectFinished(player);

  // The finger showed the way where the player needs it.
  const std::pair<const char*, const char*> kShown[] = {
      {"UnlockArea1", "Plot1"},           {"Plant7Units", "BuildButton"},         {"UnlockArea2", "Plot2"},
      {"CoalBooster", "Booster.Coal"},    {"AutoProgress1", "Slot.id_Coins_1_1"}, {"Recycle", "Booster.Recycle"},
      {"Harvest", "HarvestButton"},       {"IncreaseAll3x", "Tab.Shares"},        {"Eco50", "EcoButton"},
      {"OpenDraw4", "DrawButton"},        {"OrderDraw", "Drawings.Watch"},        {"BuyDraw", "Tab.ShoeBox"},
      {"AllBoosters", "X2ForBucksButton"}};
  for (const auto& [step, target] : kShown) {
    const size_t note = run.output.find(fmt::format("step {} done, finger on [", step));
    ASSERT_NE(note, std::string::npos) << step;
    EXPECT_THAT(run.output.substr(note, run.output.find('\n', note) - note), HasSubstr(target)) << step;
  }
}

TEST(Tutorial, QuittingAfterEveryStepLeavesItAbleToFinish) {
  TutorialPlayer player;
  // A step whose goal is met already completes as soon as it has been set up, and so may follow the last one at once.
  for (int steps = 1; steps <= std::ssize(kSteps); steps = std::ssize(player.StepsDone()) + 1) {
    const TutorialPlayer::Run run = player.Play(steps);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_GE(std::ssize(player.StepsDone()), steps) << run.output;
  }
  ExpectFinished(player);
}

TEST(Tutorial, APlayerWhoSkipsEveryVideoFinishesIt) {
  TutorialPlayer player;
  const TutorialPlayer::Run run = player.Play(std::size(kSteps), true);
  EXPECT_EQ(run.status, 0) << run.output;
  ExpectFinished(player);
}

/// Set up for the 900 coins, whose gift is 300.
Json SaveBeforeTheFirstGift() {
  Json save = FarmSave(2, 7);
  save["TutorialEvents"] = Json::array();
  for (int step = 0; step < 5; ++step) save["TutorialEvents"].push_back(kSteps[step]);
  return save;
}

double Coins(Game& game) { return ValueOf(game.Player()["Money"]["Coins"]); }

void AwaitGift(Game& game) {
  const std::vector<std::string> kGift{"TutorialBonusPopup"};
  for (int tries = 0; tries < 20 && game.Popups() != kGift; ++tries) game.Wait(0.25);
  ASSERT_EQ(game.Popups(), kGift);
}

// However the player ends the popup, also while it lingers after a tap, and even by leaving the game first.
TEST(Tutorial, AStepsGiftIsPaidOnce) {
  const std::vector<std::string> kWays[] = {{"tap Popup.Main", "tap Popup.Main"},      {"tap Popup.Main", "back"},
                                            {"tap Popup.Main", "tap Popup.Outside"},   {"back", "back"},
                                            {"tap Popup.Outside", "wait 0.3", "back"}, {"relaunch", "tap Popup.Main"}};
  for (const std::vector<std::string>& way : kWays) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(way, ", ")));
    Game game;
    game.WithSave(SaveBeforeTheFirstGift()).Launch();
    AwaitGift(game);
    for (const std::string& command : way) {
      if (command == "relaunch") {
        // The gift comes after the welcome back.
        game.Relaunch();
        for (int tries = 0; tries < 20 && game.Popups().empty(); ++tries) game.Wait(0.25);
        if (game.Popups() == std::vector<std::string>{"Pause"}) game.Tap("Popup.Main");
        AwaitGift(game);
      } else {
        game.Try(command);
        game.Wait(0.1);
      }
    }
    game.Wait(2);
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
    EXPECT_NEAR(Coins(game), 300, 1e-6);
    EXPECT_THAT(game.Player()["tutorialBonusesReceived"], ElementsAre("Gain900"));

    game.Relaunch();
    game.Wait(3);
    EXPECT_THAT(game.Popups(), Not(testing::Contains("TutorialBonusPopup")));
    EXPECT_NEAR(Coins(game), 300, 1e-6);
  }
}

}  // namespace
}  // namespace ludrel
