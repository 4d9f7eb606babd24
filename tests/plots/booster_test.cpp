/*
 * Starts, extends and ends boosters through the game's buttons, popups and videos, then checks
 * time left, income and mode. On the fixture's economy a plot with one unit makes 100 a cycle, so
 * multipliers can be read straight off the amounts. The later tests put counters into the save or
 * the player's data instead, to check what is picked up without a press. The last one launches
 * without Begin and so keeps the shipped economy.
 */
#include "data/logic_settings.h"
#include "farm_fixture.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using Boosters = FarmTest;

TEST_F(Boosters, AVideoStartsAPlotsBoosterAndAnotherLengthensIt) {
  Begin(2);
  EXPECT_FALSE(game.CanPress("Booster.Geo"));
  game.Tap("X2Button");
  EXPECT_FALSE(game.CanPress("Booster.Wind")) << "Its plot is locked";
  const BonusController& geo = Booster(BoosterBonusType::Geo);
  // The first video grants one full booster time and the second adds another, so the counter
  // should stand near one, then two initial times. The tolerance of 30 covers the seconds spent in
  // popups.
  for (const auto& [offer, grants] : {std::pair{"PreElement", 1}, {"ExtendElement", 2}}) {
    game.Tap("Booster.Geo");
    ASSERT_THAT(game.Popups(), ElementsAre(offer));
    game.Tap("Popup.Main");
    game.WatchVideo();
    ASSERT_THAT(game.Popups(), ElementsAre("PostElement"));
    game.ClosePopups();
    EXPECT_NEAR(geo.BonusTimeCounter(), geo.InitialBonusTime() * grants, 30);
  }
  // Plot 1 is of another kind, so the Geo booster must leave it at 100.
  EXPECT_EQ(Plain(Plot(1).GetIncome(true, true)), 100);
  EXPECT_EQ(Plain(Plot(2).GetIncome(true, true)), 200);

  // Runs out within the next wait. The counter must stop at exactly 0, and income must fall back
  // from 200 to 100.
  Booster(BoosterBonusType::Geo).SetBonusTimeCounter(0.01f);
  game.Wait(0.1);
  EXPECT_EQ(geo.BonusTimeCounter(), 0);
  EXPECT_EQ(Plain(Plot(2).GetIncome(true, true)), 100);
}

TEST_F(Boosters, RecyclingMultipliesWhatIsCollectedWhileItRunsAndNothingAfter) {
  Begin(3);
  // Longer than the 10 s cycle, so each manual plot now holds 100.
  game.Wait(11);
  game.Tap("Booster.Recycle");
  game.Tap("Popup.Main");
  game.WatchVideo();
  ASSERT_EQ(GameManager::Mode, FarmMode::Recycle);
  EXPECT_FALSE(game.CanPress("BuildButton"));
  Plot(3).autoProgress = true;
  // Collecting the 100 pays 500, so recycling multiplies by 5. The 20 s that follow give plot 3
  // two more cycles.
  game.Tap("Plot1", 20);
  EXPECT_EQ(Coins(), 500) << "An automatic plot piles its income up meanwhile";
  game.Tap("Plot3");
  // Plot 3 held 100 and piled up 200 more, and the 300 are paid five times over.
  EXPECT_EQ(Coins(), 500 + 3 * 500);

  while (GameManager::Mode == FarmMode::Recycle) game.Wait(0.1);
  game.Wait(0.5);
  EXPECT_THAT(game.Popups(), ElementsAre("PostRecycle"));
  EXPECT_TRUE(game.Shows("2.00K"));
  // Plot 2 was never pressed, so its 100 stay as they were, without the multiplier.
  EXPECT_THAT(Plain(Plot(2).IncomeSum), About(100));
  game.Tap("Popup.Main", 1.5);
  EXPECT_TRUE(game.CanPress("BuildButton") && game.CanPress("Booster.Recycle"));
}

TEST_F(Boosters, BucksBuyTimeOnEveryPlotsBoosterOrAreOffered) {
  Begin(1);
  Player().remoteLogicSettings = std::make_shared<LogicSettings>();
  Player().remoteLogicSettings->AnyIntSettings["BucksForAllElementsX2"] = 120;
  Player().remoteLogicSettings->BonusObjectsTime["AllElements"] = 3600;
  Booster(BoosterBonusType::Coal).Perform(true, 1000);
  game.Tap("X2Button");
  const auto buyWith = [this](int bucks) {
    Player().Money[GameCurrency::Bucks] = bucks;
    game.Tap("X2ForBucksButton");
    game.Tap("Popup.Main", 1);
    return game.Popups();
  };

  EXPECT_THAT(buyWith(119), ElementsAre("GetBucks"));
  EXPECT_TRUE(game.Shows("550")) << "The smallest pack that covers the price";
  // Only the Coal booster from above is running: a refused purchase starts nothing.
  EXPECT_EQ(BonusManager::ActiveBonusControllers.size(), 1u);
  game.ClosePopups();

  EXPECT_THAT(buyWith(120), ElementsAre("PostAllElement"));
  EXPECT_EQ(Plain(Player().GetMoney(GameCurrency::Bucks)), 0);
  // The bought 3600 s are added to the 1000 that Coal had, while Nuke, which was idle, gets 3600
  // alone.
  EXPECT_NEAR(Booster(BoosterBonusType::Coal).BonusTimeCounter(), 4600, 20);
  EXPECT_NEAR(Booster(BoosterBonusType::Nuke).BonusTimeCounter(), 3600, 20);
  EXPECT_FALSE(Booster(BoosterBonusType::Recycle).IsPerforming());
}

TEST_F(Boosters, TimeLeftIsWordedByItsSize) {
  Begin(1);
  // Under a minute the seconds go up to the next whole one, so 30 reads 31. The form is chosen
  // before rounding: 86399.5 becomes 24h 0m and not a day. 90,060 is 86,400 + 3,600 + 60. The last
  // case is far too large for an integer and must end in the capped wording.
  const std::pair<float, const char*> cases[] = {{30, "31 s"},         {59.5f, "60 s"},      {90, "0h 1m"},
                                                 {86399.5f, "24h 0m"}, {90'060, "1d 1h 1m"}, {1e30f, "30+ days"}};
  for (const auto& [seconds, text] : cases) {
    Booster(BoosterBonusType::Coal).SetBonusTimeCounter(seconds);
    EXPECT_EQ(Booster(BoosterBonusType::Coal).TimeLeft(), text);
  }
}

TEST_F(Boosters, SavedBoostersResumeAtLaunchButRecyclingEndsQuietly) {
  Begin(1, {{"oldBonusCountersReseted", true}, {"BonusCounters", {{"Coal", 600}, {"Recycle", 29}}}});
  EXPECT_EQ(BonusController::GetBonusObjectsMultiplier(1), 2);
  EXPECT_EQ(GameManager::Mode, FarmMode::Collect);
  EXPECT_TRUE(game.CanPress("BuildButton"));
}

TEST_F(Boosters, ABoosterThatNoAbsenceResumedStillCounts) {
  Begin(1);
  Player().BonusCounters["Coal"] = 600;  // As loaded on a device whose clock was set back.
  // No Perform call is made; the running game must take up the counter by itself.
  game.Wait(0.1);
  EXPECT_EQ(BonusController::GetBonusObjectsMultiplier(1), 2);
}

TEST_F(Boosters, AnUpgradeCountsInTheAbsenceCreditedAtLaunch) {
  Json save{{"FirstLaunch", false},
            {"LastTime", game.options.now.AddSeconds(-3600).ToIso()},
            {"oldBonusCountersReseted", true},
            {"BonusCounters", {{"Sun", 10'000}}},
            {"GainedBonusIds", {"offer.005"}},
            {"IncomeMakers", {{{"Area", 8}, {"Type", "Sun1"}, {"Unlocked", true}, {"UnitsCount", 1}}}}};
  game.WithSave(save).LaunchHere();
  EXPECT_EQ(Booster(BoosterBonusType::Sun).AdditionalMultiplier, 2);
  EXPECT_EQ(Booster(BoosterBonusType::Coal).AdditionalMultiplier, 1);
  // The booster's 2 times the upgrade's 2. The first argument leaves the booster out of GetIncome,
  // and a manual plot stops after one cycle, however long the absence.
  EXPECT_THAT(Plain(Plot(8).IncomeSum), About(4 * Plain(Plot(8).GetIncome(false, true))));
}

}  // namespace
}  // namespace ludrel
