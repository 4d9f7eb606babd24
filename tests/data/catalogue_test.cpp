/*
 * Tests the catalogue of bonuses, plots, levels and drawings as built from the shipped tables.
 * SetUp builds it afresh for each test, which then reads the shipped rows or puts small lists and
 * amounts in their place, so that results can be worked out by hand. DbManager, the lists in Bonus
 * and the one PlayerData are shared static state, so a test sets what it needs before it calls the
 * query it checks. The two tests of random picks count results over many draws.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/player_data.h"
#include "data/bonus.h"
#include "data/catalogue_fixture.h"
#include "data/logic_settings.h"
#include "data/tables/tables.h"

namespace ludrel {
namespace {

using enum BonusType;
using enum GameCurrency;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> Ids(const Bonus::List& bonuses) {
  std::vector<std::string> ids;
  for (const Bonus* bonus : bonuses) ids.push_back(bonus->id);
  return ids;
}

class CatalogueTest : public CatalogueFixture {
 protected:
  void SetUp() override { BuildCatalogue(); }

  static PlayerData& Player() { return *PlayerData::Instance(); }

  // Price and StartPrice begin equal because UpdatePrice works from a starting price. Bonus::Keep
  // gives back a pointer that stays usable after the local item is gone.
  static Bonus* Item(const char* id, BonusType type, GameCurrency currency, double price) {
    Bonus item;
    item.id = id;
    item.Type = type;
    item.Currency = currency;
    item.Price = item.StartPrice = price;
    item.Value = 1;
    item.IsExclusive = true;
    return Bonus::Keep(item);
  }

  /// Gives the player every piece of the kind's drawings up to this level.
  static void CompleteDrawing(const std::string& kind, AdditionalBonusLevel top) {
    // Four pieces finish a level, and a grade includes the levels below it: Bronze adds four
    // Unlocked and four Bronze pieces, Unlocked only the first four. The comparison relies on the
    // order of the enum.
    for (auto level : {AdditionalBonusLevel::Unlocked, AdditionalBonusLevel::Bronze}) {
      Drawing piece;
      piece.Level = level;
      if (level <= top) Player().GainedDrawings[kind].insert(Player().GainedDrawings[kind].end(), 4, piece);
    }
  }
};

TEST_F(CatalogueTest, FilesRowsByTheirKeysAndSurvivesARebuild) {
  // Taken before the rebuild on purpose: reading its id afterwards shows that a pointer into the
  // catalogue outlives a second filing of the tables.
  const Bonus* held = Bonus::BuyItems.front();
  DbManager::GetDefaultLogicSettings();
  EXPECT_EQ(held->id, "id_Coins_1_1");

  // Coin items come first, then the 9 for bucks, then the 198 for shares. That puts the first
  // bucks item at index 320 and shares item 122 at 329 + 121.
  ASSERT_EQ(Bonus::BuyItems.size(), 320u + 9 + 198);
  EXPECT_EQ(Bonus::BuyItems[252]->id, "id_Coins__253");
  EXPECT_EQ(Bonus::BuyItems[320]->id, "id_Bucks_1");
  EXPECT_EQ(Bonus::BuyItems[329 + 121]->id, "id_Shares_122");
  EXPECT_EQ(Bonus::IAPItems.back()->id, "cash.0005");
  ASSERT_EQ(Bonus::Bundles.size(), 9u);
  EXPECT_EQ(Bonus::Bundles[8]->id, "offer.010");
  EXPECT_THAT(Ids(Bonus::Bundles[0]->Bundle), ElementsAre("offer.002.2", "offer.002.3", "offer.002.4", "offer.002.5"));
  // A copy leaves the bundle's contents behind, so it no longer counts as a bundle.
  EXPECT_FALSE(Bonus::Bundles[0]->Copy("copy", "").IsBundle());
  EXPECT_EQ(Bonus::DailyRewards.size(), 28u);
  EXPECT_THAT(Bonus::PlaneBonuses, testing::AllOf(testing::SizeIs(5), testing::Each(testing::SizeIs(1))));
  EXPECT_THAT(Ids(Bonus::PlaneSuperBonuses.at(1)), ElementsAre("super_2_1", "super_2_2"));
  EXPECT_EQ(DbManager::GetPlaneSuperBonusChance(), DbManager::GetData<PlaneBonusesData>()->Rows.back()._Value);
  EXPECT_EQ(DbManager::LudrelStorageBatteries()[5], DbManager::GetData<LudrelStorageData>()->Rows.back()._Value);
  EXPECT_EQ(DbManager::GetAchievementIdByPlatformId(DbManager::Achievements.at(29).GoogleID), "sharesUpgradeX1");
  EXPECT_EQ(DbManager::GetAchievementIdByPlatformId("unknown"), "");
  EXPECT_TRUE(Player().SpecialOffersAvailable);
}

TEST_F(CatalogueTest, MilestonesCountOnceReached) {
  const auto milestone = [](int area, const char* kind, int units, BonusType type, float value) {
    Bonus* bonus = Item("", type, Coins, 0);
    std::tie(bonus->ForArea, bonus->ForType, bonus->Milestone, bonus->Value) = std::tie(area, kind, units, value);
    return bonus;
  };
  Bonus::ClearAllBonuses();
  Bonus::InitMilestones({milestone(1, "", 25, MultiplyIncome, 2), milestone(1, "Coal1", 50, DecreaseTime, 0.5),
                         milestone(1, "", 100, MultiplyIncome, 1.5), milestone(0, "Coal1", 10, MultiplyIncome, 7)});
  // Each row holds units, current milestone, next milestone, income multiplier and time cut.
  // Reaching the exact count is enough, multipliers combine as a product (2 * 1.5 = 3 at 100
  // units), and past the last milestone the next one stays at 100. With nothing reached, the
  // current milestone is 0 and both factors are 1.
  const std::tuple<int, int, int, float, float> cases[] = {
      {24, 0, 25, 1, 1}, {25, 25, 50, 2, 1}, {99, 50, 100, 2, 0.5}, {100, 100, 100, 3, 0.5}};
  for (const auto& expected : cases) {
    const int units = std::get<0>(expected);
    EXPECT_EQ(
        std::tuple(units, Bonus::GetCurrentMilestoneForArea(1, units), Bonus::GetNextMilestoneForArea(1, units),
                   Bonus::GetMilestoneIncomeMultiplierForArea(1, units), Bonus::GetMilestoneTimeCutForArea(1, units)),
        expected);
  }
  // The bonus itself is found only at the exact count: at 60 units the current milestone is 50,
  // yet there is no bonus to announce.
  EXPECT_EQ(Bonus::GetCurrentMilestoneBonusForArea(1, 60), nullptr);
  EXPECT_THAT(Bonus::GetCurrentMilestoneBonusForArea(1, 50)->GetBonusString(), HasSubstr("50%"));
  EXPECT_TRUE(Bonus::GetMilestoneIncomeMultiplierForIncomeMaker("Coal1", 10) == 7);
  EXPECT_TRUE(Bonus::GetMilestoneIncomeMultiplierForIncomeMaker("Geo1", 10) == 1);
  // The time cut at 50 units names Coal1 but is filed under area 1, so the query by kind leaves it
  // out. Only the area 0 milestone counts there.
  EXPECT_EQ(Bonus::GetMilestoneTimeCutForIncomeMaker("Coal1", 100), 1);
}

TEST_F(CatalogueTest, ShopListsFilterOrderAndCount) {
  Bonus* full = Item("full", MaximizeStorage, Bucks, 1);
  Bonus::BuyItems = {Item("dear", MultiplyIncome, Coins, 90), Item("box", AddDrawings, Coins, 5),
                     Item("owned", MultiplyIncome, Coins, 1), Item("hour", AddStorageSeconds, Coins, 6),
                     Item("a", MultiplyIncome, Coins, 20),    Item("b", DecreaseTime, Coins, 20),
                     Item("boxes", AddDrawings, Bucks, 10),   full};
  // The owned item is the cheapest for coins, so it would head the lists below if gained items
  // were not left out.
  Player().GainBonus(Bonus::BuyItems[2]);

  EXPECT_THAT(Ids(Bonus::GetAvailableBuyBonuses(Coins, 3, {}, true)), ElementsAre("box", "a"));
  // The vector is spelled out because a bare {Coins} would also fit a single currency. For the
  // same count of three, this overload lists b as well; a and b cost the same and keep their
  // order.
  EXPECT_THAT(Ids(Bonus::GetAvailableBuyBonuses(std::vector{Coins}, 3, {}, true)), ElementsAre("box", "a", "b"));
  EXPECT_THAT(Ids(Bonus::GetAvailableBuyBonuses({Coins, Bucks}, 1, {AddDrawings}, true)),
              ElementsAre("boxes", "a", "b", "dear"));
  // This query keeps the order of BuyItems instead of sorting by price: dear at 90 comes before a
  // at 20.
  EXPECT_THAT(Ids(Bonus::GetFilteredBuyBonuses({Coins}, 3, {MultiplyIncome, AddStorageSeconds}, true)),
              ElementsAre("dear", "a"));
  EXPECT_THAT(Ids(Bonus::GetFilteredStorageBonuses({Coins}, 1, {AddStorageSeconds}, true)), ElementsAre("hour"));
  // Once the player has the MaximizeStorage item, the storage query no longer offers added
  // seconds.
  Player().GainBonus(full);
  EXPECT_THAT(Bonus::GetFilteredStorageBonuses({Coins}, 1, {AddStorageSeconds}, true), IsEmpty());
}

TEST_F(CatalogueTest, AnItemNeedsItsPlotAndItsPrice) {
  Bonus* item = Item("item", MultiplyIncome, Shares, 40);
  // The balance is compared in whole units: 39.4 falls short of a price of 40, while 39.6 rounds
  // up to it. HoldOn is true when the purchase would take about everything, and false at twice the
  // price or when the item can't be bought.
  for (const auto& [shares, can_buy, hold_on] :
       {std::tuple(39.4, false, false), {39.6, true, true}, {80, true, false}}) {
    Player().Money[Shares] = shares;
    EXPECT_EQ(item->CanBeBought(), can_buy) << shares;
    EXPECT_EQ(item->HoldOn(), hold_on) << shares;
  }
  // The player still holds 80 shares from the last round, so only the plot can block the purchase.
  item->ForArea = 2;
  EXPECT_FALSE(item->CanBeBought());
  EXPECT_TRUE(Item("pack", AddBucks, RealMoney, 99)->CanBeBought());
}

TEST_F(CatalogueTest, OnlyTheCoinBoxTriplesInPrice) {
  Bonus* box = Item("box", AddDrawings, Coins, 100);
  Bonus* for_bucks = Item("boxes", AddDrawings, Bucks, 100);
  // The price is the starting price times three for each box bought: 100 * 3 = 300, then 100 * 27
  // = 2.70K. Ending on 0 shows that it is worked out from StartPrice and not from the previous
  // price.
  for (const auto& [bought, price] : {std::pair(1, "300"), {3, "2.70K"}, {0, "100"}}) {
    Player().BoxForCurrencyExchangeCounter = bought;
    box->UpdatePrice();
    for_bucks->UpdatePrice();
    EXPECT_EQ(box->Price.ToString(), price);
    EXPECT_EQ(for_bucks->Price.ToString(), "100");
  }
}

TEST_F(CatalogueTest, GiftsMultiplySharesOnlyForAPlayerWhoHasSome) {
  for (const int shares : {0, 1}) {
    Player().Money[Shares] = shares;
    int multiplying = 0;
    for (int i = 0; i < 500; ++i) multiplying += Bonus::GetRandomFacebookBonus()->Type == MultiplyShares;
    EXPECT_EQ(multiplying > 0, shares > 0);
  }
}

TEST_F(CatalogueTest, LevelsFollowExperienceOnBothScales) {
  DbManager::LevelExperince = {{1, 0}, {2, 100}, {3, 300}, {4, 300}};
  DbManager::LevelExperinceOld = {{1, 0}, {2, 10}, {3, 20}};
  // Levels 3 and 4 share a threshold of 300, so level 3 is the last one reached and also its own
  // next level. Experience below zero still gives level 1.
  for (const auto& [xp, level, next] : {std::tuple(-5, 1, 1), {99, 1, 2}, {100, 2, 3}, {300, 3, 3}}) {
    EXPECT_EQ(DbManager::GetLevelForXp(xp), level) << xp;
    EXPECT_EQ(DbManager::GetNextLevelForXp(xp), next) << xp;
  }
  // Progress within a level is carried over in proportion: 15 is halfway from 10 to 20, so it
  // becomes 200, halfway from 100 to 300. Level 1 keeps its amount as it is, and anything past the
  // old top lands on the new top.
  for (const auto& [old_xp, new_xp] : {std::pair(5, 5), {10, 100}, {15, 200}, {77, 300}}) {
    Player().experience = old_xp;
    EXPECT_EQ(DbManager::CalculateNewXp(), new_xp) << old_xp;
  }
}

TEST_F(CatalogueTest, APlotShowsTheGradeThatItsDrawingsEarn) {
  EXPECT_EQ(DbManager::GetCurrentUnlockedIncomeMaker(2), "Geo1");
  // The second argument rules a kind out. With Geo1 excluded and no drawings complete, nothing is
  // left, so the result is empty and the area is logged.
  EXPECT_EQ(DbManager::GetCurrentUnlockedIncomeMaker(2, "Geo1"), "");
  EXPECT_THAT(Logged(), HasSubstr("area = 2"));
  CompleteDrawing("Geo2", AdditionalBonusLevel::Unlocked);
  CompleteDrawing("Geo3", AdditionalBonusLevel::Unlocked);
  EXPECT_EQ(DbManager::GetCurrentUnlockedIncomeMaker(2), "Geo3");

  // The higher grade wins for the current kind, so Bronze Wind2 beats Wind3, and at equal grades
  // the later kind does, as with Geo3 above. The top kind ignores the grade.
  CompleteDrawing("Wind2", AdditionalBonusLevel::Bronze);
  CompleteDrawing("Wind3", AdditionalBonusLevel::Unlocked);
  EXPECT_EQ(DbManager::GetCurrentUnlockedIncomeMaker(3), "Wind2");
  EXPECT_EQ(DbManager::GetTopUnlockedIncomeMaker(3), "Wind3");

  std::map<std::string, int> picks;
  for (int i = 0; i < 2200; ++i) ++picks[DbManager::GetRandomUnlockedIncomeMaker(3)];
  // The kinds are drawn with weights 1, 1/2 and 1/3, which share 2200 draws as 1200, 600 and 400.
  // The tolerances are about five standard deviations wide, so chance alone rarely fails the test.
  EXPECT_NEAR(picks["Wind1"], 1200, 120);
  EXPECT_NEAR(picks["Wind2"], 600, 100);
  EXPECT_NEAR(picks["Wind3"], 400, 90);
}

}  // namespace
}  // namespace ludrel
