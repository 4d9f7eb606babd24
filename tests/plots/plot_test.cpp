/*
 * Plays the farm with presses, holds and drags on the fixture's round economy, and checks income,
 * purchases, eco, panels and the harvest that starts a new round. Tests call Begin first, since it
 * launches the game and resets the plots, then often set a plot or the player directly before
 * acting. Results are read from the plot, the player's money or the plot's IncomeUI. Exact amounts
 * rely on one unit making 100 coins in 10 s.
 */
#include "core/plots/income_collect_ui.h"
#include "core/plots/income_maker_ui.h"
#include "core/plots/income_purchase_ui.h"
#include "core/plots/income_unlock_ui.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "farm_fixture.h"
#include "features/drawings/drawing_manager.h"

namespace ludrel {
namespace {

using testing::ElementsAre;

class Plots : public FarmTest {
 protected:
  // Hands over every puzzle piece of one level. It changes the player's data only, so the income
  // test calls RefreshBonusValues afterwards.
  static void CompleteDrawing(const std::string& kind, AdditionalBonusLevel level) {
    for (int position = 0; position < Drawing::GetPuzzlePositionCount(level); ++position) {
      Player().GainedDrawings[kind].push_back({kind, position, level, 0});
    }
  }

  /// The frames, counted from the press, in which a finger held on the first plot buys a unit.
  std::vector<int> FramesThatBuy(int frames) {
    std::vector<int> buying;
    Input::FingerDown({200, 232});
    for (int frame = 1; frame <= frames; ++frame) {
      const int before = Plot(1).UnitsCount;
      // Exactly one frame. A 64th of a second is exact in binary, so no rounding error builds up
      // and shifts the frame in which a purchase falls.
      game.Wait(1 / 64.0, 64);
      if (Plot(1).UnitsCount > before) buying.push_back(frame);
    }
    Input::FingerUp({200, 232});
    // Lets the game notice the lifted finger, so that the next hold counts as a new one.
    game.Wait(0.1);
    return buying;
  }
};

TEST_F(Plots, IncomeIsTheProductOfAllItsFactors) {
  // Automation and x2 for the first area, and the x2 for bucks three times over, which adds up to x6.
  Begin(2, {{"GainedBonusIds", {"id_Coins_1_1", "id_Coins_1_2", "id_Bucks_1", "id_Bucks_1", "id_Bucks_1"}}});
  Bonus kindMilestone;
  kindMilestone.Type = BonusType::MultiplyIncome;
  kindMilestone.Value = 7;
  kindMilestone.Milestone = 10;
  // Replaces the kind's milestones with a single x7 at 10 units, which the 300 units below pass.
  Bonus::TypeMilestones["Coal1"] = {Bonus::Keep(kindMilestone)};

  IncomeMaker& plot = Plot(1);
  plot.AddUnits(299);  // Passes two milestones of x2, and three that halve the time.
  CompleteDrawing("Coal1", AdditionalBonusLevel::Silver);
  plot.RefreshBonusValues();
  // Just enough shares to add 10, which makes the factor 1 + 10 = 11.
  Player().Money[GameCurrency::Shares] = 10 / Player().GetSharesIncomeMultiplier();
  Booster(BoosterBonusType::Coal).Perform(true, 0);
  // Belongs to the other plot's kind. If it counted here too, the expected income would need
  // another factor of 2.
  Booster(BoosterBonusType::Geo).Perform(true, 0);
  plot.FriendFarmers.resize(10);
  plot.RefreshFriendFarmerValues();
  Player().PayDayCounter = 1000;
  // Eco counts as a percentage: 30.5 gives the factor 1.305.
  plot.ecoScore = 30.5;

  // Units, shares, booster, area, drawing, area and kind milestones, bucks, friends, eco.
  const double income = 100.0 * 300 * 11 * 2 * 2 * 4 * 4 * 7 * 6 * 1.2 * 1.305;
  EXPECT_THAT(Plain(plot.GetIncome(true, true)), About(income));
  // Three halvings take the 10 s cycle to 1.25 s.
  EXPECT_THAT(Plain(plot.GetIncomeInSecond()), About(income / 1.25));
  // The first flag leaves out the booster's 2, the second the eco factor.
  EXPECT_THAT(Plain(plot.GetIncome(false, false)), About(income / 2 / 1.305));
  Player().PayDayCounter = 0;
  std::erase(Player().TutorialEvents, TutorEvent::IncreaseAll3x);
  // Friends and eco no longer count, while the booster and the rest stay.
  EXPECT_THAT(Plain(plot.GetIncome(true, true)), About(income / 1.2 / 1.305));
}

TEST_F(Plots, AManualPlotWaitsFullWhileAnAutomaticOneCarriesOn) {
  Begin(2);
  Plot(2).autoProgress = true;
  // 33 s are three cycles and 3 s. The automatic plot pays 300 and stands at 3; the manual one
  // stops after its first 100 with its counter at 0.
  game.Wait(33, 4);
  EXPECT_EQ(Plain(Plot(1).IncomeSum), 100);
  EXPECT_EQ(Plot(1).IncomeCounter, 0);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Plot(2).IncomeCounter, 3);
  EXPECT_TRUE(game.Shows("10/s"));
}

TEST_F(Plots, ASweepCollectsEachPlotItCrossesOnceAndBuysNone) {
  Begin(4);
  game.Wait(10.5);
  // More than the 1000 a plot costs, so the locked plot stays locked because of the sweep and not
  // for want of coins.
  SetCoins(5000);
  const int experience = Player().Expirience();
  game.Do("drag 150 232 950 232 0.5");  // Over plots 1 and 4, and the locked 7.
  EXPECT_THAT(Coins(), About(5200));
  // One point for each plot collected, so crossing a plot twice would show here as well as in the
  // coins.
  EXPECT_EQ(Player().Expirience(), experience + 2);
  EXPECT_EQ(Plain(Plot(2).IncomeSum), 100);
  EXPECT_FALSE(Plot(7).Unlocked);

  game.Wait(2);
  EXPECT_EQ(IncomeMakerUI::FlyingCoinsPool.size(), 2u) << "Both coins land, and wait to be used again";
  game.Tap("Plot1");
  EXPECT_EQ(Player().Expirience(), experience + 2) << "An empty plot gives nothing";
}

TEST_F(Plots, AHeldFingerBuysAtOnceThenEverFasterAndStartsOverWhenLifted) {
  Begin(1);
  // Enough that only the finger's timing limits the purchases.
  SetCoins(1e9);
  game.Tap("BuildButton");
  // Half a second is 32 frames; then 0.1, 0.08, 0.06, 0.04, 0.02 and 0.01 s, each in whole frames and one to fire.
  EXPECT_THAT(FramesThatBuy(63), ElementsAre(1, 32, 40, 47, 52, 56, 59, 61, 63));
  // The half second applies again. Had the second hold kept the faster pace, more frames would be
  // listed.
  EXPECT_THAT(FramesThatBuy(35), ElementsAre(1, 32));
}

TEST_F(Plots, UnitsAreChargedInWholeCoins) {
  Begin(1);
  SetCoins(10 + 11 + 12);  // The third costs 12.1.
  game.Tap("BuildButton");
  game.Hold("Plot1", 2);
  // The unit from the start and the three bought for 10, 11 and 12, which use up all 33 coins.
  EXPECT_EQ(Plot(1).UnitsCount, 4);
  EXPECT_THAT(Coins(), About(0));
  EXPECT_FLOAT_EQ(Plot(1).IncomeUI->buildPanel->DisbaledImage->color.a, 0.39f);
  // The fourth purchase costs 10 × 1.1³ = 13.31, charged as 13, so exactly 13 coins must clear the
  // shade over the panel.
  GameManager::GainIncome(13);
  EXPECT_EQ(Plot(1).IncomeUI->buildPanel->DisbaledImage->color.a, 0);

  game.Tap("BuildButton");
  EXPECT_TRUE(game.Shows("×4")) << "Back in Collect mode";
  Plot(1).AddUnits(1'000'000);
  EXPECT_EQ(Plot(1).BuildProgress(), 1) << "Beyond the last milestone";
}

TEST_F(Plots, DeepPriceCutsStillLeaveUnitsAPrice) {
  // Five quarters take the price under a thousandth.
  Begin(1, {{"GainedBonusIds", {"id_Coins_1_4", "id_Coins_1_8", "id_Coins_1_12", "id_Coins_1_16", "id_Coins_1_20"}}});
  Plot(1).UnitsCount = 101;
  // The first unit came with the plot, so 101 units mean 100 price steps: about 137,806 before the
  // cuts and 134.6 after them.
  EXPECT_THAT(Plain(Plot(1).CurrentUnitPrice()), About(10 * std::pow(1.1, 100) * std::pow(0.25, 5)));
}

TEST_F(Plots, EcoIsBoughtUpToItsLimitAndDecaysUnlessHeldAtTheMaximum) {
  Begin(1);
  SetCoins(1000);
  Plot(1).ecoScore = 47.4;
  game.Tap("EcoButton");
  game.Hold("Plot1", 2);
  // Three purchases at 100, 105 and 110 take eco from 47.4 to its limit of 50. The finger stays
  // down, but nothing more is charged.
  EXPECT_EQ(Coins(), 1000 - 100 - 105 - 110);
  EXPECT_EQ(Plot(1).ecoScore, 50);

  Player().ecoReduceCoeff = 2;
  Player().maxEcoTime = TimeSpan::FromSeconds(10);
  // Eco holds at the maximum for the 10 s set above, then loses 2 a second for 35 s: 50 - 70 =
  // -20.
  game.Wait(10 + 35);
  EXPECT_NEAR(Plot(1).ecoScore, -20, 0.1);
  EXPECT_TRUE(game.Shows("-20%"));
  // The bar spans -50 to 50, so -20 fills (-20 + 50) / 100 = 0.3 of it.
  EXPECT_FLOAT_EQ(Plot(1).IncomeUI->ecoPanel->Filler->fillAmount, 0.3f);
  game.Wait(20);
  // Another 20 s would lead to -60, but eco stops at -50.
  EXPECT_EQ(Plot(1).ecoScore, -50);
}

TEST_F(Plots, APlotIsBoughtOnlyInCollectModeAndWithTheFullPrice) {
  Begin(1);
  Player().AreaFriends[2].resize(3);
  SetCoins(999);
  game.Tap("Plot2");
  SetCoins(1000);
  game.Tap("BuildButton");
  game.Tap("Plot2");
  // Covers both refusals: one coin short in Collect mode, and the full price in Build mode.
  ASSERT_FALSE(Plot(2).Unlocked);

  game.Tap("BuildButton");
  game.Tap("Plot2");
  EXPECT_TRUE(Plot(2).Unlocked);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Player().GetIncomeMakerPuzzleLevel("Geo1"), AdditionalBonusLevel::Unlocked);
  EXPECT_EQ(Plot(2).FriendFarmers.size(), 3u);
  // The friends who waited for the area moved to the plot, and their entry went with them.
  EXPECT_TRUE(Player().AreaFriends.empty());
}

TEST_F(Plots, APlotWhoseGradeRoseWhileItWasLockedStillGetsItsPlant) {
  Begin(1);
  // Completing the drawings of both kinds raises the grade, so the plot no longer becomes a Geo1
  // when it is bought.
  for (const char* kind : {"Geo1", "Geo2"}) {
    for (auto level : {AdditionalBonusLevel::Unlocked, AdditionalBonusLevel::Bronze}) CompleteDrawing(kind, level);
  }
  SetCoins(1000);
  game.Tap("Plot2");
  ASSERT_NE(Plot(2).Type, "Geo1");
  const IncomeMakerUI& view = *Plot(2).IncomeUI;
  EXPECT_EQ(view.PlantAnimator->node().Name(), Plot(2).Type + "(Clone)");
  EXPECT_TRUE(view.CollectPanel()->ActiveAndEnabled());
  // Exactly one panel: a plant left over from the earlier kind would bring a second.
  EXPECT_EQ(view.node().GetAllInChildren<IncomeCollectUI>().size(), 1u);

  GameManager::GainIncome(1);
  EXPECT_TRUE(view.UnlockPanel->ImpossibleImage->Enabled());
  EXPECT_EQ(view.UnlockPanel->ImpossibleImage->color, DrawingManager::GetColor(AdditionalBonusLevel::Bronze));
}

TEST_F(Plots, OnlyTheCurrentModesPanelComesBackAfterAPopup) {
  Begin(1);
  const IncomeMakerUI& view = *Plot(1).IncomeUI;
  game.Tap("StorageButton");
  ASSERT_TRUE(view.Disabled());
  // Set while the popup keeps the view disabled. Bringing back whatever was shown before the popup
  // would wrongly show the Collect panel.
  GameManager::SetMode(FarmMode::Build);
  game.ClosePopups();
  EXPECT_TRUE(view.buildPanel->ActiveAndEnabled());
  EXPECT_FALSE(view.CollectPanel()->ActiveAndEnabled());
  EXPECT_TRUE(view.PlantAnimator->Enabled());
}

TEST_F(Plots, FiveTapsHarvestAPlotAndTheFarmCanBeBuiltAgain) {
  Begin(6);
  Player().Earnings = 1e12;
  game.Tap("HarvestButton");
  game.Tap("Popup.Main", 1);
  for (int area = 1; area <= 6; ++area) {
    EXPECT_THAT(game.Popups(), testing::IsEmpty());
    // The two extra taps on the first plot must do no harm: the loop checks before each plot that
    // no popup has come early.
    for (int tap = 0; tap < (area == 1 ? 7 : 5); ++tap) game.Tap("Plot" + std::to_string(area), 0);
  }
  game.Wait(1.5);
  ASSERT_THAT(game.Popups(), ElementsAre("Harvest"));
  EXPECT_EQ(Player().HarvestRounds, 1);
  EXPECT_EQ(Plot(1).IncomeUI->PlantAnimator->node().Find("Figure")->Scale(), Vec2(0, 0));

  game.Tap("Popup.Main", 6);
  EXPECT_THAT(game.Targets(), testing::IsSupersetOf({"BuildButton", "X2Button", "MainMenuButton", "SharesButton"}));
  SetCoins(1000);
  // Spends the 1000 coins on the plot and outlasts its 10 s cycle, so the next press has income to
  // collect.
  game.Tap("Plot3", 11);
  game.Tap("Plot3", 0.05);
  EXPECT_GT(Coins(), 100);
  EXPECT_GT(Plot(3).IncomeUI->TouchLightAnimator->node().Alpha(), 0) << "No animator stays frozen by the popup";
}

/// The harvest button slides away as a tool mode opens, and can still be pressed on its way out.
class HarvestFromAToolMode : public FarmTest, public testing::WithParamInterface<const char*> {};

TEST_P(HarvestFromAToolMode, LeavesTheModeAndCanBeFinished) {
  Begin(6);
  Player().Earnings = 1e12;
  game.Tap(GetParam(), 0);
  game.Tap("HarvestButton");
  game.Tap("Popup.Main", 1);
  EXPECT_EQ(game.State()["mode"], "Harvest");
  for (int area = 1; area <= 6; ++area) {
    for (int tap = 0; tap < 5; ++tap) game.Tap("Plot" + std::to_string(area), 0);
  }
  game.Wait(1.5);
  ASSERT_THAT(game.Popups(), ElementsAre("Harvest"));
  game.Tap("Popup.Main", 6);
  // The farm returns to Collect, not to the tool mode that was open before the harvest.
  EXPECT_EQ(game.State()["mode"], "Collect");
  EXPECT_THAT(game.Targets(), testing::IsSupersetOf({"BuildButton", "EcoButton", "X2Button", "Plot1"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, HarvestFromAToolMode, testing::Values("BuildButton", "EcoButton", "X2Button"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Plots, EveryKindOfTheCatalogueHasAPlant) {
  Begin(1);
  for (const std::string& kind : DbManager::GetIncomeMakerTypes()) {
    for (const char* quality : {"HD", "SD"}) {
      EXPECT_TRUE(Templates::Instantiate(IncomeMakerUI::TemplatePath(quality, kind), Plot(9).node())) << kind;
    }
  }
  // Runs the game with all the plants attached, so that they are updated and not merely created.
  game.Wait(0.1);
}

TEST_F(Plots, TheOldPlantsEarnNothingForTheRoundAfterAHarvest) {
  Begin(1);
  GameManager::SetHarvestMode();
  Plot(1).autoProgress = true;
  Plot(1).areaTimeCut = 0.001f;  // A cycle in every frame.
  // The old plot is automatic and due in every frame, so if it kept working after the restart,
  // coins would turn up within the wait.
  GameManager::Instance()->RestartRound();
  game.Wait(0.1);
  EXPECT_FALSE(Plot(1).Unlocked);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Plots, TimePlayedBehindASheetIsNotCreditedAgain) {
  Begin(1);
  Application::SetPaused(true);
  game.Wait(4, 10);
  Application::SetPaused(false);
  // The 4 s count once. Crediting the pause as an absence on top of them would bring the counter
  // to about 8.
  EXPECT_NEAR(Plot(1).IncomeCounter, 4, 0.01);
}

TEST_F(Plots, PayDayWaitsUntilAHarvestIsOver) {
  Begin(1);
  GameManager::SetHarvestMode();
  Plot(1).FriendFarmers.emplace_back();
  game.Wait(6, 10);
  // Pay day has come due and is remembered in this flag, but its popup must not interrupt the
  // harvest.
  EXPECT_TRUE(GameManager::showPayDayPopup);
  EXPECT_THAT(game.Popups(), ElementsAre());
}

TEST_F(Plots, PlantsAreHeardOnceLoadingIsOver) {
  Begin(1);
  EXPECT_FALSE(Plot(1).AudioCtrl->Muted());
}

}  // namespace
}  // namespace ludrel
