/*
 * Checks how long loading takes and what is shown and muted meanwhile, how a restart differs from
 * a launch, and how QualityManager picks pictures and moves the clouds. The tests of loading times
 * advance the game's clock to just before and just after the expected moment, so a change in the
 * length of a step shows up as a failure.
 */
#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/loading_tips.h"
#include "shell/quality_manager.h"
#include "shell/scene_loader.h"
#include "shell/start_script.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using ::testing::IsEmpty;

TEST(Loading, TheFirstLaunchTakesSixteenSecondsWithEffectsMutedAndTheFarmCovered) {
  Game game;
  game.StartHere().Wait(0.5);
  EXPECT_TRUE(game.Shows("Welcome, boss!"));
  EXPECT_TRUE(game.Shows("Waking up the foreman"));
  EXPECT_EQ(Host().device->SleepTimeout(), Device::kNeverSleep);

  // Now at 15.8 seconds, still loading; 0.4 later, at 16.2, it must be over.
  game.Wait(15.3);
  EXPECT_TRUE(GameManager::LoadInProgress);
  EXPECT_TRUE(PlayerData::Instance()->MuteSFX);
  EXPECT_TRUE(game.Shows("Throwing the big switch"));
  EXPECT_THAT(game.Targets(), IsEmpty());

  game.Wait(0.4);
  EXPECT_FALSE(PlayerData::Instance()->MuteSFX);
  EXPECT_THAT(Scenes::FindAll<StartScript>(), IsEmpty());
  EXPECT_THAT(game.Targets(), IsEmpty()) << "the clouds cover the farm";
  for (const char* timer :
       {"OVERALL: ", "MainSceneLoader: ", "AdditiveSceneLoader: ", "PuzzleCards: ", "ShopIcons: "}) {
    EXPECT_EQ(game.CountLogged(timer), 1) << timer;
  }
}

TEST(Loading, LaterLaunchesTakeTenSecondsAndKeepThePlayersMute) {
  Json save = FarmSave(1);
  // Loading mutes the effects for its own duration, so afterwards it has to restore the saved
  // value, not simply unmute.
  save["MuteSFX"] = true;
  Game game;
  // The end of loading has to lie between 9.5 and 10.5 seconds.
  game.WithSave(save).StartHere().Wait(9.5, 4);
  EXPECT_TRUE(GameManager::LoadInProgress);
  EXPECT_FALSE(game.Shows("Welcome, boss!"));
  game.Wait(1, 4);
  EXPECT_FALSE(GameManager::LoadInProgress);
  game.WaitForFarm();
  EXPECT_TRUE(PlayerData::Instance()->MuteSFX);
}

TEST(Loading, ASelectionOfProgressTextsIsDistinctAndEndsWithTheLast) {
  Game game;
  game.StartHere();
  LoadingTips& tips = *Scenes::FindAll<LoadingTips>().at(0);
  tips.allProgressTipsView = false;
  tips.SetTipsList();
  ASSERT_EQ(std::set(tips.progressTipsList.begin(), tips.progressTipsList.end()).size(), 8u);
  EXPECT_EQ(tips.progressTipsList.back(), 19);
  // Twelve steps through eight texts: past the end, the last one has to stay.
  for (int text = 0; text < 12; ++text) tips.SetNextProgressTips();
  EXPECT_TRUE(game.Shows("Throwing the big switch"));
}

TEST(Loading, AnUnreadableSaveIsReportedOnceTheCloudsHaveOpened) {
  Game game;
  game.Folder().Write("SaveData", "{broken");
  game.Launch().Wait(0.5);
  EXPECT_TRUE(game.Shows("Your save was damaged"));
}

TEST(Loading, ARestartBeginsANewGameWithoutLoadingTheBundlesAgain) {
  Game game;
  game.WithSave(SixPlotSave()).LaunchHere();
  SceneLoader::Instance()->RestartGame();
  game.Wait(1);
  EXPECT_TRUE(SceneLoader::resetInProgress);
  EXPECT_TRUE(game.Shows("Welcome, boss!"));

  game.Wait(19, 20);
  EXPECT_FALSE(SceneLoader::resetInProgress);
  EXPECT_FALSE(GameManager::AnyIsUnlocked());
  EXPECT_EQ(Scenes::FindAll<SceneLoader>().size(), 1u);
  // One full load for the launch and one for the restart, but the shop icons are loaded only the
  // first time.
  EXPECT_EQ(game.CountLogged("OVERALL: "), 2);
  EXPECT_EQ(game.CountLogged("ShopIcons: "), 1);
  game.Tap("Popup.Main");
  EXPECT_TRUE(game.CanPress("Plot1"));
}

TEST(Quality, FollowsTheLongerSideOfTheScreen) {
  // The limit is 1460 on the longer side, whichever way the screen is held: 1460 is still SD and
  // 1461 is HD.
  for (const auto& [width, height, quality] : {std::tuple{1460, 720, "SD"}, {1461, 720, "HD"}, {720, 1461, "HD"}}) {
    Screen::Resize(width, height);
    EXPECT_EQ(QualityManager::Quality(), quality) << width << "x" << height;
  }
}

TEST(Quality, PicturesAreFoundByFileNameInAnyCaseOnceTheirBundleIsThere) {
  EXPECT_FALSE(QualityManager::GetCard("Coal1"));
  Game game;
  game.StartHere().Wait(0.5);
  EXPECT_TRUE(QualityManager::GetCard("Coal1"));
  EXPECT_TRUE(QualityManager::GetShopItem("icon_goodDeal"));
  // This is the tail of Coal1: a partial name must not match.
  EXPECT_FALSE(QualityManager::GetCard("oal1"));
  EXPECT_FALSE(QualityManager::GetShopItem(""));
}

TEST(Quality, TheCurtainAnswersOnlyAChangeOfState) {
  Game game;
  game.WithSave(FarmSave(1)).LaunchHere();
  const Ref<QualityManager> quality = QualityManager::Instance();
  std::string calls;
  const auto note = [&](char call) { return Action(quality, [&calls, call] { calls += call; }); };
  quality->HideClouds(note('a'));
  quality->ShowClouds(note('b'));
  quality->ShowClouds(note('c'));
  quality->HideClouds(note('d'));
  // The clouds are already open after the launch, so a does nothing; b closes them, c finds them
  // closed, and d opens them. A call that changes nothing does not run its callback.
  EXPECT_EQ(calls, "bd");
}

}  // namespace
}  // namespace ludrel
