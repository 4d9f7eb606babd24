/*
 * Checks what GameManager::SkipTime credits for time away: coins for whole income cycles, limited
 * by the storage, and the effect on boosters, eco score, timers and offers. The tests start a farm
 * through the fixture, set plot and player state directly, skip a span and compare the outcome
 * with sums worked out by hand. In those sums a cycle normally lasts 10 s and pays 100 coins
 * before factors. State carries over from one skip to the next within a test, so the order of the
 * skips matters.
 */
#include "core/storage/ludrel_storage_manager.h"
#include "core/storage/ludrel_storage_upgrade.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "farm_fixture.h"

namespace ludrel {
namespace {

/// The shipped storage holds 7200 s and pays half.
class TimeAway : public FarmTest {
 protected:
  void BeginAutomatic(const Json& moreToSave = Json::object()) {
    Begin(1, moreToSave);
    Plot(1).autoProgress = true;
  }

  /// The coins that an absence pays, from the start of a cycle. No frame runs, so nothing else adds to them.
  static double Earned(double seconds, bool reward = false) {
    // Both resets must precede the skip, or earlier coins and a part-filled cycle would enter the
    // sum.
    SetCoins(0);
    Plot(1).IncomeCounter = 0;
    GameManager::Instance()->SkipTime(seconds, reward);
    return Coins();
  }
};

TEST_F(TimeAway, AnAutomaticPlotIsPaidItsShareOfWholeCyclesUpToTheStorage) {
  BeginAutomatic();
  const struct {
    double seconds, cycles, carried;
  } cases[] = {{-500, 0, 0}, {9, 0, 9}, {25, 2, 5}, {35, 4, 5}, {7200, 720, 0}, {1e6, 720, 0}};
  // For example, 25 s hold two whole cycles, so 2 * 100 / 2 = 100 coins are paid and 5 s stay in
  // IncomeCounter. A span of 1e6 s pays no more than 7200 s, and a negative one pays nothing.
  for (const auto& [seconds, cycles, carried] : cases) {
    EXPECT_THAT(Earned(seconds), About(100 * cycles / 2)) << seconds;
    EXPECT_NEAR(Plot(1).IncomeCounter, carried, 0.02) << seconds;
  }
  EXPECT_THAT(Plain(GameManager::Instance()->autoprogresIncomSumOnStart), About(36000));
}

TEST_F(TimeAway, BoostersCountForAsManyCyclesAsTheyHaveLeftAfterwards) {
  BeginAutomatic();
  Bonus::GetBonusByBonusObject("Geo")->ForArea = 0;
  Bonus::GetBonusByBonusObject("Geo")->Value = 3;
  Booster(BoosterBonusType::Coal).Perform(true, 1000 + 305);
  Booster(BoosterBonusType::Geo).Perform(true, 1000 + 605);
  Booster(BoosterBonusType::Wind).Perform(true, 5000);  // Another area's.
  // After 1000 s Coal has 305 s left, or 30 whole cycles, and Geo 605 s, or 60. Of the 100 cycles,
  // 30 therefore get both factors (2 * 3), 30 get Geo's 3 alone and 40 get none.
  EXPECT_THAT(Earned(1000), About(100 * (30 * 6 + 30 * 3 + 40) / 2));

  // This skip starts from the boosters' remaining time: Coal's 305 s run out, while Geo keeps 205
  // s and so counts for 20 of the 40 cycles. Geo and Wind are the two controllers left.
  EXPECT_THAT(Earned(400), About(100 * (20 * 3 + 20) / 2));
  EXPECT_EQ(Booster(BoosterBonusType::Coal).BonusTimeCounter(), 0);
  EXPECT_EQ(BonusManager::ActiveBonusControllers.size(), 2u);
}

TEST_F(TimeAway, EcoCountsAtItsAverageOnTheWayDownToItsFloor) {
  BeginAutomatic();
  Player().ecoReduceCoeff = 0.125f;
  const struct {
    double from, seconds, factor, to;
  } cases[] = {{50, 400, 1.25, 0}, {50, 1600, 0.75, -50}, {-50, 400, 0.5, -50}, {10.5, 20, 1.0925, 8}};
  // The factor is 1 plus the average score over the absence divided by 100. From 50, 1600 s at
  // 0.125 a second reach the floor of -50 after 800 s (average 0) and stay there for 800 s more,
  // so the average is -25 and the factor 0.75.
  for (const auto& [from, seconds, factor, to] : cases) {
    Plot(1).ecoScore = from;
    EXPECT_THAT(Earned(seconds), About(100 * seconds / 10 * factor / 2)) << from << " for " << seconds;
    EXPECT_EQ(Plot(1).ecoScore, to);
  }

  Plot(1).ecoScore = 50;
  Player().maxEcoTime = TimeSpan::FromSeconds(320);
  EXPECT_EQ(Plot(1).GetEcoExpirationSeconds(), 320 + 800);
  // The 320 s of maxEcoTime are used up first and hold the score. Only the other 80 s lower it, by
  // 80 * 0.125 = 10.
  Earned(400);
  EXPECT_EQ(Plot(1).ecoScore, 40);
  EXPECT_FALSE(GameManager::MaxEco());
}

TEST_F(TimeAway, AManualPlotFillsOneCycleAndThenStandsStill) {
  Begin(1);
  Player().ecoReduceCoeff = 0.5f;
  Plot(1).IncomeCounter = 2;
  Plot(1).ecoScore = 24;
  Booster(BoosterBonusType::Coal).Perform(true, 1e6f);
  const double estimate = Plain(GameManager::Instance()->SkipTimeIncome(50'000));
  // With 2 s already on the counter the cycle needs 8 s more, in which eco falls by 8 * 0.5 to 20.
  // The income takes that final score, not the average, and is neither halved nor moved to the
  // coins. The second absence must change nothing, as the cycle is already full.
  for (int absence = 0; absence < 2; ++absence) {
    GameManager::Instance()->SkipTime(50'000, false);
    EXPECT_THAT(Plain(Plot(1).IncomeSum), About(100 * 1.2 * 2));
    EXPECT_EQ(Plot(1).ecoScore, 20);
  }
  EXPECT_THAT(estimate, About(240));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(TimeAway, ARewardIgnoresTheStorageAndRunsNoTimerDown) {
  Begin(6);
  Plot(1).autoProgress = true;
  Plot(1).ecoScore = 20;
  Player().ecoReduceCoeff = 0.125f;
  Booster(BoosterBonusType::Coal).Perform(true, 60);
  Player().PayDayCounter = Player().BundleCounter = Player().HarvestCounter = Player().DailyDoubleCounter = 500;
  const auto timers = [] {
    return std::vector<double>{Player().PayDayCounter, Player().BundleCounter, Player().HarvestCounter,
                               Player().DailyDoubleCounter};
  };

  // A reward pays all 3600 cycles in full, although the storage ends at 7200 s and Coal has just
  // 60 s left. The plain absence of 200 s below shows that the same timers do run otherwise.
  EXPECT_THAT(Earned(36'000, true), About(100 * 3600 * 1.2 * 2));
  EXPECT_THAT(timers(), testing::Each(500));
  EXPECT_EQ(Booster(BoosterBonusType::Coal).BonusTimeCounter(), 60);
  EXPECT_EQ(Plot(1).ecoScore, 20);
  Earned(200);
  EXPECT_THAT(timers(), testing::Each(300));
}

TEST_F(TimeAway, OneOfferPassesForEachCooldownHoweverLongTheAbsence) {
  Begin(1);
  for (const int offers : {1, 3, 40, 7301}) {
    const int first = Player().CurrentBundle;
    // Stepping the offer by hand gives the expected result. The starting offer is then put back,
    // so that SkipTime has to cover the same distance by itself.
    for (int i = 0; i < offers; ++i) Player().UpdateCurrentBundle(false);
    const int last = std::exchange(Player().CurrentBundle, first);
    Player().BundleCounter = 100;
    // The first 100 s finish the running cooldown, each further 43200 s pass one more offer, and
    // the last 7 s are already taken from the next cooldown.
    Earned(100 + (offers - 1) * 43200.0 + 7);
    EXPECT_EQ(Player().CurrentBundle, last) << offers;
    EXPECT_EQ(Player().BundleCounter, 43200 - 7) << offers;
  }
}

TEST_F(TimeAway, TwoThousandYearsAndMoreCyclesThanAnIntHoldsDoNotOverflow) {
  BeginAutomatic();
  Player().LastTime = {};
  GameManager::Instance()->SkipLastTime(false);
  EXPECT_THAT(Coins(), About(36000));
  EXPECT_THAT(Player().BundleCounter, testing::AllOf(testing::Gt(0), testing::Le(43200)));

  // Cycles shortened by 2^20 make 8640 * 2^20, about 9.06e9, in a day, which is more than a 32-bit
  // int holds. The skip is a reward so that the storage does not cut that number down.
  Plot(1).areaTimeCut = 1.f / (1 << 20);
  EXPECT_NEAR(Earned(86400, true) / (100 * 8640.0 * (1 << 20)), 1, 1e-6);
}

TEST_F(TimeAway, StorageBonusesShowInThePopupAndInTheBatteries) {
  BeginAutomatic({{"GainedBonusIds", {"id_Shares_182", "id_Bucks_8"}}});  // An hour and a quarter more.
  const auto shown = [](const std::vector<Ref<Node>>& batteries) {
    return std::ranges::count_if(batteries, [](const Ref<Node>& battery) { return battery->ActiveSelf(); });
  };
  const LudrelStorageUpgrade& yard = *LudrelStorageManager::Instance()->storageUpgrade;
  // Three hours are 10800 s or 1080 cycles, paid at 75% with the two storage bonuses.
  EXPECT_THAT(Earned(1e6), About(100 * 1080 * 0.75));
  EXPECT_EQ(shown(yard.silverBatteries), 3);
  game.Tap("StorageButton");
  EXPECT_TRUE(game.Shows("75%") && game.Shows("3 hours"));

  Player().Money[GameCurrency::Bucks] = 1000;
  game.Tap("Popup.Main", 1.5);
  game.Tap("Slot.id_Bucks_9");
  game.Tap("Shop.Close");
  EXPECT_EQ(shown(yard.silverBatteries), 0);
  EXPECT_GT(shown(yard.goldBatteries), 0);
  game.Tap("StorageButton");
  EXPECT_TRUE(game.Shows("100%") && game.Shows("24 hours"));
  EXPECT_FALSE(game.CanPress("Popup.Main"));
}

}  // namespace
}  // namespace ludrel
