// Holds the shipped tables to what the rest of the game takes for granted, so that retuning cannot break it.

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "data/bonus.h"
#include "data/catalogue_fixture.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "data/tables/tables.h"
#include "engine/text/localization.h"
#include "features/tutorial/tutor_event.h"

namespace ludrel {
namespace {

using enum BonusType;
using enum GameCurrency;
using testing::AllOf;
using testing::AnyOf;
using testing::AnyOfArray;
using testing::Gt;
using testing::Le;

// The catalogue is built before each test from the shipped tables. Shop and PriceOf serve the
// rules on prices, the second as a projection for min and max.
class BalanceTest : public CatalogueFixture {
 protected:
  void SetUp() override { BuildCatalogue(); }

  static Bonus::List Shop(GameCurrency currency) {
    // Works on a copy, so the filter leaves the catalogue whole for the checks that follow.
    Bonus::List items = Bonus::BuyItems;
    std::erase_if(items, [&](const Bonus* item) { return item->Currency != currency; });
    return items;
  }
  static double PriceOf(const Bonus* item) { return item->Price.GetDoubleIfPossible(); }
};

TEST_F(BalanceTest, EveryCellParsesAndEveryNameHasAText) {
  // A cell that cannot be read shows up as a line in the log, so this one check covers all the
  // tables.
  EXPECT_THAT(Logged(), Not(testing::HasSubstr("Failed To Convert")));
  for (const std::string& kind : DbManager::GetIncomeMakerTypes()) {
    EXPECT_TRUE(Localization::Has("Locale/Plots." + kind)) << kind;
    // The first kind of each plant, such as Coal1, must be available from the start, and no other.
    EXPECT_EQ(DbManager::GetIncomeMakerInitialStatus(kind), kind.ends_with('1')) << kind;
  }
  for (const Bonus* bundle : Bonus::Bundles)
    EXPECT_TRUE(Localization::Has("Locale/" + bundle->NameLocTerm())) << bundle->id;
  const auto& keys = DbManager::GetData<ExperienceData>()->rowNames;
  for (int level = 1; level <= 81; ++level) {
    // Each row name carries the experience at which its level starts, so the rows must stand in
    // the order of the levels, level 1 at index 0.
    EXPECT_EQ("id_xp_" + std::to_string(DbManager::GetStartXpForLevel(level)), keys.at(level - 1));
    EXPECT_EQ(Localization::Get("Locale/PlayerRank." + std::to_string(level)), DbManager::GetTitleForLevel(level));
  }
}

TEST_F(BalanceTest, TheTutorialFindsWhatItPointsAt) {
  const IncomeMakerEconomy& coal = *DbManager::GetDefaultEconomyForArea(1);
  // A new player has no coins yet, so the first plot must cost nothing.
  EXPECT_TRUE(coal.MoneyToUnlock.IsZero());

  const Bonus* automation = std::ranges::min(Shop(Coins), {}, PriceOf);
  // The cheapest item for coins has to be the automation of plot 1. The test of the shop alert
  // counts on the same price.
  EXPECT_TRUE(automation->Type == AutoProgress && automation->ForArea == 1 && automation->Price == 900);

  const Bonus* tripling = std::ranges::min(Shop(Shares), {}, PriceOf);
  EXPECT_TRUE(tripling->Type == MultiplyIncome && tripling->IsGlobal() && tripling->Value == 3);
  // A first harvest needs six plots. With the units that paid for it, the sixth takes about twice its price to earn.
  const double earned = 2 * DbManager::GetDefaultEconomyForArea(6)->MoneyToUnlock.GetDoubleIfPossible();
  // The right side is half of what the first harvest pays by the share formula, so the player can
  // afford the item with more than as much again left over.
  EXPECT_LT(PriceOf(tripling), 1337 * std::pow(earned / 1e12, 0.36) / 2);

  Bonus::List repeatable = Bonus::BuyItems;
  std::erase_if(repeatable, [](const Bonus* item) { return item->IsExclusive || item->Currency == Bucks; });
  // One item for coins or shares may be bought again and again, the box; the others sell once.
  ASSERT_EQ(repeatable.size(), 1u);
  const Bonus& box = *repeatable[0];
  EXPECT_TRUE(box.Currency == Coins && box.Type == AddDrawings && box.Value == 1 &&
              box.Price == RollingNumber(1.15, 19));

  // Each point makes the next dearer by a quarter of what the multiplier adds, so fifty points
  // cost a geometric series. A multiplier of 1.2 would give a growth of 1.05 and a sum of about
  // 209 times the first price. That must stay below the price of plot 4.
  const double growth = 1 + 0.25 * (coal.EcoMultiplier - 1);
  const double fifty_eco_points = coal.EcoPrice.GetDoubleIfPossible() * (std::pow(growth, 50) - 1) / (growth - 1);
  EXPECT_LT(fifty_eco_points, DbManager::GetDefaultEconomyForArea(4)->MoneyToUnlock.GetDoubleIfPossible());
  EXPECT_LE(DbManager::GetBuckValueForAllx2(), FarmSettings::BucksFor2Level);

  std::set<TutorEvent> steps;
  for (const auto& row : DbManager::TutorialBonuses()->Rows) {
    // The insertion fails for a step that has already appeared, so no step may have two rows.
    EXPECT_TRUE(steps.insert(ParseEnum<TutorEvent>(row._TutorialStep)).second);
    EXPECT_TRUE(RollingNumber::Parse(row._BonusValue) > 0);
  }
}

TEST_F(BalanceTest, TheShopCanDescribeAndPictureEveryItem) {
  for (const Bonus* item : Shop(Coins)) {
    // A type outside this list would leave the shop without words or a picture for the item. The
    // list for shares below differs.
    EXPECT_THAT(item->Type,
                AnyOf(AutoProgress, DecreaseTime, DecreasePrice, MultiplyIncome, SharesStrength, AddDrawings))
        << item->id;
  }
  for (const Bonus* item : Shop(Shares)) {
    EXPECT_THAT(item->Type,
                AnyOf(DecreasePrice, MultiplyIncome, SharesStrength, AddUnits, AddStorageSeconds, AddStoragePercents))
        << item->id;
  }
  for (const Bonus* item : Bonus::BuyItems) {
    const bool names_a_plant = item->Type == AutoProgress || item->Type == DecreasePrice || item->Type == AddUnits;
    // Automation, price cuts and added units must name a plant, and other types must not. Income
    // multipliers may do either, so they are left out.
    if (item->Type != MultiplyIncome) {
      EXPECT_EQ(item->ForArea != 0, names_a_plant) << item->id;
    }
  }
  using testing::_;
  using testing::Pair;
  std::vector<std::pair<BonusType, float>> for_bucks;
  for (const Bonus* item : Shop(Bucks)) for_bucks.emplace_back(item->Type, item->Value);
  // Times are in seconds here: 14400 is four hours, 86400 a day and 604800 a week. The list is
  // exact, so a new item for bucks has to be added to it.
  EXPECT_THAT(for_bucks,
              testing::UnorderedElementsAre(Pair(MultiplyIncome, _), Pair(SkipTime, 14400), Pair(SkipTime, 86400),
                                            Pair(SkipTime, 604800), Pair(CollectShares, _), Pair(AddDrawings, _),
                                            Pair(AddStorageSeconds, 14400), Pair(AddStoragePercents, 0.25f),
                                            Pair(MaximizeStorage, _)));

  std::set<float> packs;
  // No two packs may hold the same amount.
  for (const Bonus* pack : Bonus::IAPItems) EXPECT_TRUE(packs.insert(pack->Value).second) << pack->id;
  // The largest pack must pay for the dearest item in one purchase.
  EXPECT_GE(*packs.rbegin(), PriceOf(std::ranges::max(Shop(Bucks), {}, PriceOf)));
}

TEST_F(BalanceTest, StorageComesInRisingStepsAndStaysWithinADay) {
  // Each ladder gives the type, the step of an item sold for shares, the amount every player
  // starts with and the limit for the sum. The last limit is a little above 1 to allow for
  // rounding in the float sum.
  const std::tuple<BonusType, float, float, float> ladders[] = {
      {AddStorageSeconds, 3600, DbManager::LudrelStorageSeconds(), 86400},
      {AddStoragePercents, 0.05f, DbManager::LudrelStoragePercents(), 1.0001f}};
  for (auto [type, step, total, limit] : ladders) {
    double last_price = 0;
    for (const Bonus* item : Bonus::BuyItems) {
      if (item->Type != type) continue;
      EXPECT_TRUE(item->IsExclusive) << item->id;
      // Items of every currency count here, because one player can own them all; the rules on step
      // and price below hold for shares alone.
      total += item->Value;
      if (item->Currency != Shares) continue;
      EXPECT_EQ(item->Value, step) << item->id;
      // The exchange hands back the price of the step before and stores this one, so the items
      // must be listed from cheap to dear.
      EXPECT_GT(PriceOf(item), std::exchange(last_price, PriceOf(item))) << item->id;
    }
    EXPECT_LE(total, limit);
  }
}

TEST_F(BalanceTest, CyclesOutlastAFrameAndMilestonesStayFinite) {
  for (int area = 1; area <= FarmSettings::MaxArea; ++area) {
    // INT_MAX units pass every milestone, and the loop adds every time cut in the shop. The result
    // is the shortest cycle these can bring about.
    float cycle =
        DbManager::GetDefaultEconomyForArea(area)->BasicIncomeSpeed * Bonus::GetMilestoneTimeCutForArea(area, INT_MAX);
    for (const Bonus* item : Bonus::BuyItems) {
      if (item->Type == DecreaseTime && (item->ForArea == 0 || item->ForArea == area)) cycle *= item->Value;
    }
    // Three frames at 60 a second.
    EXPECT_GE(cycle, 0.05f) << area;
    // The milestones multiply, so values that are too generous would overflow to infinity.
    EXPECT_TRUE(std::isfinite(Bonus::GetMilestoneIncomeMultiplierForArea(area, INT_MAX))) << area;
    // Sorted by the number of units at which they are reached; a new milestone must go in at its
    // place.
    EXPECT_TRUE(std::ranges::is_sorted(Bonus::AreaMilestones.at(area), {}, &Bonus::Milestone)) << area;
  }
}

TEST_F(BalanceTest, EachBoosterCoversItsArea) {
  for (int area = 0; area <= FarmSettings::MaxArea; ++area) {
    // The numeric value of the booster type is the area it covers, and 0 is the booster for the
    // whole farm, so the order of that enum matters.
    const Bonus* base = Bonus::GetBonusByBonusObject(ToString(static_cast<BoosterBonusType>(area)));
    ASSERT_NE(base, nullptr) << area;
    EXPECT_TRUE(base->ForArea == area && base->Value > 1) << base->id;
  }
  EXPECT_LT(DbManager::GetTimeForBonusObject("Recycle"), 60);
}

TEST_F(BalanceTest, RewardsUseTheTypesAndUnitsOfTheirTable) {
  // A time of up to 48 is taken for hours and a longer one for seconds, so a day is 24 in one
  // table and 86400 in another. The last argument is the value that would gain nothing: with 1 the
  // reward is a factor above 1 and up to 10, with 0 it is a part above 0 and up to 1.
  const auto check = [](const Bonus::List& rewards, std::vector<BonusType> types, bool in_hours, float no_gain) {
    for (const Bonus* reward : rewards) {
      SCOPED_TRACE(reward->id);
      EXPECT_THAT(reward->Type, AnyOfArray(types));
      if (reward->Type == SkipTime) {
        EXPECT_EQ(reward->Value <= 48, in_hours);
      } else if (reward->Type == MultiplyShares || reward->Type == MultiplyCoins || reward->Type == MultiplyProfit) {
        EXPECT_THAT(reward->Value, AllOf(Gt(no_gain), Le(no_gain == 0 ? 1 : 10)));
      }
    }
  };
  const std::vector<BonusType> free_types = {SkipTime, AddDrawings, AddBucks, MultiplyShares, MultiplyCoins, EcoTime};
  const std::vector<BonusType> bundle_types = {SkipTime, AddDrawings, AddBucks, MultiplyShares, MultiplyProfit};
  check(Bonus::DailyRewards, free_types, true, 1);
  // The planes give parts rather than factors, hence the 0 where the daily rewards have 1.
  for (const Bonus::List& group : Bonus::PlaneBonuses) check(group, free_types, true, 0);
  for (const Bonus::List& group : Bonus::PlaneSuperBonuses) check(group, free_types, true, 0);
  check(Bonus::FacebookItems, {AddUnits, SkipTime, AddDrawings, AddBucks, MultiplyShares}, false, 1);
  for (Bonus* head : Bonus::Bundles) {
    check(head->Bundle, bundle_types, false, 1);
    // A permanent bundle has a lasting effect of its own, which need not be among the reward
    // types, so its head is left out.
    if (!head->IsPermanent()) check({head}, bundle_types, false, 1);
  }
}

TEST_F(BalanceTest, BundlesOutliveAHarvestAndTheOffersNeverRunOut) {
  for (const Bonus* head : Bonus::Bundles) {
    // A lasting bundle can be bought once and the others repeatedly, so the two flags must agree.
    EXPECT_TRUE(head->Currency == RealMoney && head->Price > 0 && head->IsExclusive == head->IsPermanent()) << head->id;
    for (const Bonus* item : head->Bundle) EXPECT_TRUE(item->Currency == RealMoney && !item->IsExclusive) << item->id;
  }
  const auto& graph = DbManager::HotOfferDataFullGraph;
  // A saved offer that the catalogue does not know is reset to 0, so that node must exist.
  ASSERT_TRUE(graph.contains(0));
  std::set<int> offered;
  for (const auto& [id, start] : graph) {
    offered.insert(start.BundleId);
    for (const auto edge : {&HotOfferDataNode::AfterBoughtNextId, &HotOfferDataNode::AfterSkipNextId}) {
      const HotOfferDataNode* node = &graph.at(start.*edge);
      // Supposes a player who owns every permanent bundle. From each node, along either edge, the
      // walk must reach one that can be bought again in fewer steps than there are nodes;
      // otherwise it goes round in a circle for good.
      for (size_t steps = 0; Bonus::Bundles.at(node->BundleId)->IsPermanent(); node = &graph.at(node->*edge)) {
        ASSERT_LT(++steps, graph.size()) << "from node " << id;
      }
    }
  }
  // Every bundle must be offered by some node, or it could not come up for sale this way.
  EXPECT_EQ(offered.size(), Bonus::Bundles.size());
}

TEST_F(BalanceTest, AchievementsAreReachableQuestsRiseAndIdsAreUnique) {
  // The empty string is there from the start, so a missing id fails just like a repeated one.
  // Achievements, devices and quests share the set.
  std::set<std::string> ids = {""};
  const auto expect_new = [&](const std::string& id) { EXPECT_TRUE(ids.insert(id).second) << id; };
  for (const Achievement& achievement : DbManager::Achievements) {
    expect_new(achievement.PlatformId());
    using enum AchievementType;
    const bool names_an_area = achievement.Type == UnlockPlot || achievement.Type == BuyAutoProgress;
    // The highest value that can be reached depends on the type: nine areas, level 80, and 1e51
    // for the rest.
    const double limit = names_an_area ? 9 : achievement.Type == ReachPlayerLevel ? 80 : 1e51;
    EXPECT_TRUE(achievement.Value >= 1 && achievement.Value <= limit) << achievement.Id;
  }
  for (const std::string& device : DbManager::TestersList) expect_new(device);
  for (const std::string& device : DbManager::CheatersList) expect_new(device);

  std::map<std::pair<std::string, int>, int> hardest;
  const auto check_quest = [&](const auto& row, int area, int difficulty, float factor) {
    expect_new(row._QuestId);
    // A group starts at 0 in each area, and every row must be harder than the one before it, so
    // the order of the rows in the table counts.
    EXPECT_GT(difficulty, std::exchange(hardest[{row._QuestGroup, area}], difficulty)) << row._QuestId;
    // A quest must pay something, by its factor or in bucks.
    EXPECT_TRUE(area >= 1 && area <= FarmSettings::MaxArea && (factor > 0 || row._BucksBonus > 0)) << row._QuestId;
  };
  for (const auto& row : DbManager::QuestsWorkersHire()->Rows)
    check_quest(row, row._ForArea, row._WorkersCount, row._SharesMultiplyBonus);
  for (const auto& row : DbManager::QuestsVisitStock()->Rows)
    check_quest(row, 1, row._VisitCount, row._SharesMultiplyBonus);
  for (const auto& row : DbManager::QuestsKeepEco()->Rows) {
    // Score times time is the measure: 50 points held for 10 count 500 and outrank 20 points held
    // for 20, which count 400.
    check_quest(row, row._ForArea, row._EcoValue * row._TimeValue, row._CoinsMultiplyBonus);
    // The score asked for must lie below the limit, not at it.
    EXPECT_LT(row._EcoValue, FarmSettings::EcoScoreLimit) << row._QuestId;
  }
}

}  // namespace
}  // namespace ludrel
