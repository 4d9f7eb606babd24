// Logging in, hiring friends and paying them, played against the stand-in network.
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "platform/keyring.h"
#include "platform/social.h"
#include "shell/world/worker_decor_manager.h"
#include "support/saves.h"
#include "support/social.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class FriendFarmers : public testing::Test {
 protected:
  /// Two farmers on the second plot.
  static Json Staffed(double paidSeconds) {
    Json save = SixPlotSave();
    // Plots count from 1 on screen and from 0 in this list, so index 1 is the second plot.
    save["IncomeMakers"][1]["FriendFarmers"] = {{{"Name", "Ann"}, {"FacebookID", "12"}},
                                                {{"Name", "Bo"}, {"FacebookID", "13"}}};
    save["PayDayCounter"] = paidSeconds;
    return save;
  }

  // Forty paid seconds run out during a wait of the same length, which brings up the question
  // about another week.
  void ReachPayDay() {
    game.WithSave(Staffed(40)).Launch().ClosePopups();
    game.Wait(40, 5);
    ASSERT_THAT(game.Popups(), ElementsAre("PayDayExtendPopup"));
  }

  size_t Farmers(int area) { return game.Player()["IncomeMakers"][area - 1]["FriendFarmers"].size(); }
  // What is left of the paid time, in seconds. A full week is 604800.
  double PayWeek() { return game.Player()["PayDayCounter"]; }

  Game game;
};

TEST_F(FriendFarmers, HiredFriendsRaiseTheIncomeUntilTheLogout) {
  game.WithSave(SixPlotSave()).LaunchHere().ClosePopups();
  // Looks the plant up at every call, so the same lambda gives the income before hiring, after it
  // and after the logout.
  const auto income = [] { return GameManager::GetIncomeMaker(3)->GetIncome(false, false).GetDoubleIfPossible(); };
  const double alone = income();
  LogInToFriends(game);
  ASSERT_EQ(game.State()["mode"], "AddFriendFarmers");

  game.Tap("Plot3");
  game.Do("back");
  game.Wait(0.5);
  EXPECT_EQ(game.State()["sheet"], nullptr);
  EXPECT_EQ(game.State()["mode"], "AddFriendFarmers") << "The key that closed the sheet must not reach the game";
  EXPECT_EQ(PayWeek(), 0);

  game.Tap("Plot3");
  game.Tap("Friend.1002");
  game.Tap("Sheet.Confirm");
  EXPECT_EQ(Farmers(3), 7);
  // Seven farmers add 2% each to the income on its own: 1 + 7 * 0.02 = 1.14.
  EXPECT_NEAR(income() / alone, 1.14, 1e-6);
  EXPECT_NEAR(PayWeek(), 604800, 1);
  game.Wait(7, 10);
  EXPECT_TRUE(WorkerDecorManager::Instance()->DecorWorker->ActiveInHierarchy());
  EXPECT_TRUE(WorkerDecorManager::Instance()->FriendAvatar->sprite);

  game.Tap("FacebookButton");
  game.Tap("MainMenuButton");
  game.Tap("Tab.Settings");
  // The same button logs in and out. Here the friends are logged in, so it ends the login, and
  // with it the staff, the paid time and the extra income.
  game.Tap("Settings.Login");
  EXPECT_TRUE(game.Shows("Log in"));
  EXPECT_EQ(Farmers(3), 0);
  EXPECT_EQ(PayWeek(), 0);
  EXPECT_EQ(income(), alone);
  EXPECT_FALSE(WorkerDecorManager::Instance()->DecorWorker->ActiveSelf());
}

TEST_F(FriendFarmers, TheTokenIsInTheKeyringAloneAndLeavesItWithTheLogout) {
  const auto stored = [] {
    std::optional<std::string> token;
    // The answer comes through a callback that fills a local variable, so this relies on the
    // keyring calling back before Read returns.
    Host().keyring->Read("FacebookToken", [&](const auto& found) { token = found; });
    return token;
  };
  const auto tapLogin = [&] {
    game.Tap("MainMenuButton");
    game.Tap("Tab.Settings");
    game.Tap("Settings.Login");
  };
  game.WithSave(SixPlotSave()).LaunchHere().ClosePopups();
  tapLogin();
  game.Tap("Sheet.Confirm", 1);
  const std::string token = Host().social->CurrentToken().value().text;
  EXPECT_EQ(stored(), token);

  // Writes the current state to disk first, so that the search through the files covers a save
  // made while logged in.
  PlayerData::Save();
  EXPECT_EQ(game.CountLogged(token), 0);
  for (const auto& file : std::filesystem::directory_iterator(game.Folder().Path())) {
    if (!file.is_regular_file()) continue;
    EXPECT_THAT(game.Folder().Read(file.path().filename()), Not(HasSubstr(token))) << file;
  }
  // The second use of the button logs out, which must also empty the keyring.
  tapLogin();
  EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(FriendFarmers, ATokenInAnOldSaveMovesToTheKeyringAndResumesTheLogin) {
  Json save = SixPlotSave();
  save["FacebookToken"] = "local-token-1";
  game.WithSave(save).Launch();
  // The friends are there without a tap on the login, so the token from the save was put to use.
  // The save on disk must then be rid of it.
  EXPECT_EQ(game.Player()["fbProfile"]["Friends"].size(), 8);
  EXPECT_THAT(game.Folder().Read("SaveData"), Not(HasSubstr("local-token-1")));
}

TEST_F(FriendFarmers, TheWorkerWalksOutAndBackThroughModesAndOutlivesItsPlant) {
  game.WithSave(Staffed(1000)).LaunchHere().ClosePopups();
  // First a walk in progress is left to end, then steps of 0.02 s catch the next one as it begins.
  // This keeps the start position close to where the worker really sets out.
  WorkerDecorManager& worker = *WorkerDecorManager::Instance();
  while (worker.IsRunning) game.Wait(1, 10);
  while (!worker.IsRunning) game.Wait(0.02);
  const Vec2 start = worker.DecorWorker->Position();
  game.Wait(1);
  EXPECT_NEAR(Distance(worker.DecorWorker->Position(), start), worker.MovementSpeed, 0.03);

  game.Tap("BuildButton");
  EXPECT_TRUE(worker.DecorWorker->ActiveInHierarchy());
  IncomeMaker& host = *worker.DecorWorker->GetInParents<IncomeMaker>();
  // Replaces the last character of the type, as in Wind1 to Wind2, which upgrades the plant that
  // the worker currently stands under.
  GameManager::UpdateIncomeMaker(host.Area, host.Type.substr(0, host.Type.size() - 1) + "2");
  game.Wait(1);
  // Asserted, because the lines below go through this reference and could not run had the worker
  // gone with the old plant.
  ASSERT_TRUE(worker.DecorWorker);

  while (worker.IsRunning) game.Wait(1, 10);
  EXPECT_LT(Distance(worker.DecorWorker->Position(), start), 0.1);
  EXPECT_FALSE(worker.DecorWorker->ActiveSelf());
}

TEST(Worker, FacesTheWayItWalks) {
  using enum WorkerDecorManager::WorkerDirection;
  // The directions are eight sectors with y pointing up. (-1, 0.4) is about 22 degrees off the
  // axis and still Left; (-1, -0.5) is about 27 and already BottomLeft. Negative zero has a row of
  // its own because functions such as atan2 tell it from zero.
  const std::pair<Vec2, WorkerDecorManager::WorkerDirection> cases[] = {
      {{0, 1}, Top},          {{-1, 1}, TopLeft}, {{-1, 0.4}, Left},  {{-1, -0.5}, BottomLeft}, {{-0.f, -1}, Bottom},
      {{1, -1}, BottomRight}, {{1, 0}, Right},    {{1, 2}, TopRight}, {{0, -1}, Bottom}};
  for (const auto& [step, facing] : cases) EXPECT_EQ(WorkerDecorManager::Facing(step), facing);
}

TEST_F(FriendFarmers, AVideoPaysAnotherWeek) {
  ReachPayDay();
  game.Tap("Popup.Main");
  game.WatchVideo();
  EXPECT_THAT(game.Popups(), ElementsAre("PayDayPostPopup"));
  // The paid time is back to a full week, less the moments since the video, and both farmers stay.
  EXPECT_NEAR(PayWeek(), 604800, 3);
  EXPECT_EQ(Farmers(2), 2);
  game.Tap("Popup.Main");
  EXPECT_EQ(game.State()["mode"], "AddFriendFarmers");
  game.Tap("FacebookButton");
  EXPECT_EQ(game.State()["mode"], "Collect");
}

// The parameter is a list of commands, played in order once the pay day popup is up.
class UnpaidFarmers : public FriendFarmers, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(UnpaidFarmers, GoHome) {
  ReachPayDay();
  for (const std::string& command : GetParam()) {
    game.Do(command);
    game.Wait(1.5, 20);
  }
  EXPECT_EQ(Farmers(2), 0);
  EXPECT_EQ(PayWeek(), 0);
  EXPECT_THAT(game.Popups(), Not(testing::Contains("PayDayExtendPopup")));
}

// Three ways to miss the payment: closing the popup, starting the video and leaving it with the
// back key, and a video that fails to come.
INSTANTIATE_TEST_SUITE_P(DeclinedSkippedOrFailed, UnpaidFarmers,
                         testing::ValuesIn<std::vector<std::vector<std::string>>>(
                             {{"tap Popup.Close"}, {"tap Popup.Main", "back"}, {"fail ads on", "tap Popup.Main"}}));

TEST_F(FriendFarmers, ComeBackWithTheirPlotAfterAHarvest) {
  game.WithSave(Staffed(1000)).LaunchHere().ClosePopups();
  const WorkerDecorManager& worker = *WorkerDecorManager::Instance();
  while (!worker.IsRunning) game.Wait(1, 10);
  game.Tap("HarvestButton", 1);
  game.Tap("Popup.Main", 2);
  // Five taps for each of the six plots, from Plot1 at tap 0 to Plot6 at tap 29.
  for (int tap = 0; tap < 30; ++tap) game.Tap("Plot" + std::to_string(tap / 5 + 1), 0.1);
  game.Wait(4, 20);
  EXPECT_FALSE(worker.IsRunning);
  game.Tap("Popup.Main", 12);
  game.ClosePopups();
  EXPECT_FALSE(GameManager::AnyIsUnlocked());
  // The plots are gone but the staff of the second is set aside, as the single entry here.
  EXPECT_EQ(game.Player()["AreaFriends"].size(), 1);

  // Enough coins to buy the first two plots again, the second being the one whose farmers are to
  // return.
  GameManager::GainIncome(1e9);
  for (const char* plot : {"Plot1", "Plot2"}) {
    game.Tap(plot, 1);
    game.ClosePopups();
  }
  EXPECT_EQ(Farmers(1), 0);
  // Staffed serves as the expected list here. Its pay counter plays no part, as just the farmers
  // are compared.
  EXPECT_EQ(game.Player()["IncomeMakers"][1]["FriendFarmers"], Staffed(0)["IncomeMakers"][1]["FriendFarmers"]);
  game.Wait(6, 10);
  EXPECT_TRUE(worker.DecorWorker->ActiveInHierarchy());
}

}  // namespace
}  // namespace ludrel
