// The game manager in the running game.
#include "core/game_manager.h"

#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test has a Game of its own and calls Begin first, unless it has to act before the farm has
// loaded. The reference from Begin is the live player state, whereas Saved reads what has reached
// the disk, so a test can tell the two apart.
class Farm : public testing::Test {
 protected:
  PlayerData& Begin(const Json& save = SixPlotSave()) {
    game.WithSave(save).LaunchHere().ClosePopups();
    return *PlayerData::Instance();
  }

  Json Saved() { return Json::parse(game.Folder().Read("SaveData")); }

  void Back() {
    game.Do("back");
    game.Wait(1);
  }

  Game game;
};

TEST(Shares, FollowThePowerOfTheEarnings) {
  // Shares grow with the power 0.36 of the earnings, and 1e12 gives 1337. A thousand times as much
  // gives 1337 * 1000^0.36, about 16074, and a thousandth gives about 111.
  for (const auto& [earnings, shares] : {std::pair{0., 0.}, {1e9, 111.21}, {999999995904, 1337}, {1e15, 16074.28}}) {
    EXPECT_NEAR(GameManager::CalculateShares(earnings).GetDoubleIfPossible(), shares, 0.005);
  }
}

TEST_F(Farm, ModeButtonsToggleAndTheBackKeyStepsOut) {
  Begin();
  const auto mode = [&] { return game.State()["mode"]; };
  game.Tap("BuildButton");
  EXPECT_EQ(mode(), "Build");
  game.Tap("EcoButton");
  EXPECT_EQ(mode(), "Eco");
  // Eco was entered from Build, yet one step back leads to Collect.
  Back();
  EXPECT_EQ(mode(), "Collect");
  game.Tap("X2Button");
  Back();
  EXPECT_EQ(mode(), "X2");
  // The back key has just left X2 on, so its own button must switch it off before the shop is
  // tried.
  game.Tap("X2Button");

  game.Tap("MainMenuButton");
  Back();
  EXPECT_EQ(game.State()["shop"], false);
  EXPECT_THAT(game.Popups(), IsEmpty());
  // With the shop closed there is nothing left to step out of, so the key asks about leaving, and
  // pressed again it withdraws the question.
  Back();
  EXPECT_THAT(game.Popups(), ElementsAre("Exit"));
  Back();
  EXPECT_THAT(game.Popups(), IsEmpty());
}

TEST_F(Farm, AMinuteAwayEarnsAGreetingAndLessOnlyClosesThePopup) {
  Begin();
  // Opens the Exit popup, so that the absence of 59 seconds has something to close.
  Back();
  game.Do("away 59");
  game.Wait(1);
  EXPECT_THAT(game.Popups(), IsEmpty());
  game.Do("away 61");
  game.Wait(1);
  EXPECT_THAT(game.Popups(), ElementsAre("Pause"));
}

TEST_F(Farm, ThePayDayComesBeforeTheEarningsOfAnAbsence) {
  Json save = FarmSave(1);
  save["GainedBonusIds"] = {"id_Coins_1_1"};
  save["IncomeMakers"][0]["FriendFarmers"] = {{{"Name", "Ann"}, {"FacebookID", "12"}}};
  // The pay day is 1000 seconds off. The first absence of 100 leaves it waiting and shows the
  // earnings alone; the second runs it out.
  save["PayDayCounter"] = 1000;
  PlayerData& player = Begin(save);
  game.Do("away 100");
  game.Wait(1);
  EXPECT_THAT(game.Popups(), ElementsAre("PrePause"));
  game.ClosePopups();

  game.Do("away 1000");
  // The earnings still wait in the list here, which shows that they did not go ahead of the pay
  // day.
  EXPECT_THAT(player.StartInitPopupsList, ElementsAre(PopupType::PrePause));
  EXPECT_FALSE(GameManager::showPayDayPopup);
}

TEST_F(Farm, ASaveInTheBackgroundKeepsTheTimeOfThePause) {
  Begin();
  game.Do("pause");
  const Json paused = Saved();
  EXPECT_EQ(paused["Paused"], true);
  // Time passes between the pause and the quit, so a LastTime written anew on quitting would
  // differ from the paused one.
  game.Wait(100, 1);
  game.Quit();
  EXPECT_EQ(Saved()["LastTime"], paused["LastTime"]);
}

TEST_F(Farm, TheSilenceBehindAVideoIsNeverSaved) {
  PlayerData& player = Begin();
  // The player has muted the music but not the effects, so the two settings must come back
  // different after the pause.
  player.MuteMusic = true;
  GameManager::UnpauseGame();
  GameManager::PauseGame();
  // The second pause finds the sound already off and must not take that silence for the player's
  // own choice.
  GameManager::PauseGame();
  ASSERT_TRUE(player.MuteSFX);
  PlayerData::Save();
  EXPECT_EQ(Saved()["MuteSFX"], false);
  EXPECT_EQ(Saved()["MuteMusic"], true);

  GameManager::UnpauseGame();
  EXPECT_FALSE(player.MuteSFX);
  EXPECT_TRUE(player.MuteMusic);
}

TEST_F(Farm, TimersRunDownAndAnOfferGivesWayToTheNext) {
  Json save = FarmSave(5);
  save["HarvestCounter"] = 100;
  save["BundlesWereActivated"] = true;
  PlayerData& player = Begin(save);
  const int offer = player.CurrentBundle;
  player.DailyDoubleCounter = 10;
  // One second is left and two are waited: the offer changes halfway, its counter starts again at
  // 43200, and one second later it stands at 43199.
  player.BundleCounter = 1;
  // Shorter than the wait, so the boost has run out when MaxEco is asked.
  player.maxEcoTime = TimeSpan::FromSeconds(1);
  game.Wait(2);

  EXPECT_NEAR(player.DailyDoubleCounter, 8, 0.01);
  EXPECT_EQ(player.HarvestCounter, 100) << "five plots cannot be harvested";
  EXPECT_FALSE(GameManager::MaxEco());
  EXPECT_NEAR(player.BundleCounter, 43199, 0.1);
  EXPECT_NE(player.CurrentBundle, offer);
}

TEST_F(Farm, AGatedActionIsRetriedEachSecondAndDiesWithItsOwner) {
  Begin();
  GameManager& manager = *GameManager::Instance();
  int asked = 0, ran = 0;
  Node& owner = manager.node().AddChild();
  // The gate is asked after 0.5, 1.5 and 2.5 seconds and agrees the third time. The two checks
  // below, at 2.4 and 2.7 seconds, lie on either side of that moment.
  manager.InvokeWithDelay({manager, [&] { ++ran; }}, 0.5, [&] { return ++asked == 3; });
  // This gate counts in the same variable as the action, so the zero below proves that neither was
  // called after the owner was destroyed.
  manager.InvokeWithDelay({owner, [&] { ran += 10; }}, 0.5, [&] { return ++ran > 0; });
  Destroy(owner);
  game.Wait(2.4);
  EXPECT_EQ(ran, 0);
  game.Wait(0.3);
  EXPECT_EQ(ran, 1);
}

TEST_F(Farm, TheShopAlertFollowsWhatThePlayerCanAfford) {
  PlayerData& player = Begin(FarmSave(1));
  const Node& sign = *MainMenuManager::Instance()->MainMenuButtonSign;
  // The cheapest item for coins costs 900, so the sign must stay off at 899 and come on with the
  // next coin.
  GameManager::GainIncome(899);
  EXPECT_FALSE(sign.ActiveSelf());
  GameManager::GainIncome(1);
  EXPECT_TRUE(sign.ActiveSelf());
  // More than the player holds: the balance stops at zero instead of going negative, and Earnings
  // keeps all that was gained.
  GameManager::SpendMoney(5000);
  EXPECT_FALSE(sign.ActiveSelf());
  EXPECT_TRUE(player.GetMoney(GameCurrency::Coins).IsZero());
  EXPECT_EQ(player.Earnings.ToString(), "900");
}

TEST_F(Farm, AnAchievementIsRecordedOnceAndReportedAgainUntilConfirmed) {
  // Begin would load the farm at once, and the failure has to be in place before that.
  game.WithSave(FarmSave(3)).StartHere().Do("fail games on");
  game.WaitForFarm();
  PlayerData& player = *PlayerData::Instance();
  GameManager::UpdateAchievementStatus(AchievementType::UnlockPlot);
  const std::vector<std::string> gained = player.GainedAchievementIds;
  game.Wait(1);
  EXPECT_THAT(gained, testing::Not(IsEmpty()));
  EXPECT_THAT(player.SentAchievementIds, IsEmpty());

  game.Do("fail games off");
  GameManager::Instance()->ClickPlayServices();
  game.Wait(2);
  // Checked twice with the service working again, so that an id recorded or sent a second time
  // would show in the lists.
  for (int check = 0; check < 2; ++check) GameManager::UpdateAchievementStatus(AchievementType::UnlockPlot);
  game.Wait(1);
  EXPECT_EQ(player.GainedAchievementIds, gained);
  EXPECT_EQ(player.SentAchievementIds, gained);
}

TEST_F(Farm, FriendFarmersWaitOutAHarvestUnlessTheyAreDismissed) {
  Json save = SixPlotSave();
  // Index 1 is area 2, the key under which the friend is expected after the restart.
  save["IncomeMakers"][1]["FriendFarmers"] = {{{"Name", "Ann"}, {"FacebookID", "12"}}};
  save["PayDayCounter"] = 1000;
  PlayerData& player = Begin(save);
  GameManager::Instance()->RestartRound();
  game.Wait(1);
  EXPECT_FALSE(GameManager::AnyIsUnlocked());
  EXPECT_EQ(game.Player()["AreaFriends"].dump(), R"([{"Key":2,"Value":[{"Name":"Ann","FacebookID":"12"}]}])");

  GameManager::ClearFarmers();
  EXPECT_THAT(player.AreaFriends, IsEmpty());
}

TEST_F(Farm, AGrantedPieceCostsNoBoxAndBecomesOneBehindAPopup) {
  Json save = FarmSave(9);
  save["DrawingsCount"] = Amount(0);
  PlayerData& player = Begin(save);
  // There is no box to open, so no popup may follow.
  GameManager::Instance()->OpenShoeBox();
  EXPECT_THAT(game.Popups(), IsEmpty());

  GameManager::Instance()->GenerateNewCard();
  game.Wait(3);
  EXPECT_THAT(game.Popups(), ElementsAre("PuzzlePopup"));
  EXPECT_TRUE(player.DrawingsCount.IsZero());
  // The popup of the first piece is still open, so this piece is kept as a box for later.
  GameManager::Instance()->GenerateNewCard();
  EXPECT_EQ(player.DrawingsCount.GetDoubleIfPossible(), 1);
}

TEST_F(Farm, TheEcoBoostGivesEveryBoughtPlotTenPoints) {
  Begin(FarmSave(2));
  // Plots 1 and 2 are bought; plot 3 stands for those that are not and must stay at zero.
  GameManager::Instance()->IncreaseAllEco10();
  game.Wait(2);
  EXPECT_EQ(GameManager::GetIncomeMaker(2)->EcoScore(), 10);
  EXPECT_EQ(GameManager::GetIncomeMaker(3)->EcoScore(), 0);
}

}  // namespace
}  // namespace ludrel
