/*
 * Tests the planes that cross the farm: the bonus plane, whose parcel is won by a tap and doubled
 * by a video, and the ordinary flights, whose paths depend on the number of plots. The BonusPlane
 * tests launch a plane on demand and compare the bucks with the amount at the start. The Flights
 * tests let the controller's own schedule run and collect the paths it chooses.
 */
#include <set>

#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/aircraft/aircraft_controller.h"
#include "features/aircraft/plane_bonus_popup.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Asks for the plane that whatIsAir currently selects, not for all of them; an active node counts
// as a flight.
bool Flying() {
  const AircraftController& sky = *AircraftController::Instance();
  return sky.Airs[sky.whatIsAir]->ActiveSelf();
}

/// Every plane carries two bucks.
class BonusPlane : public testing::Test {
 protected:
  void SetUp() override {
    game.WithSave(FarmSave(6)).LaunchHere();
    // A certain bonus, no super bonus and a list cut to one entry take chance out of the parcel,
    // so the tests can expect exact amounts. The starting bucks are read last, as BucksWon counts
    // from there.
    DbManager::planeBonusChance = 1;
    DbManager::planeSuperBonusChance = 0;
    Bonus::PlaneBonuses.resize(1);
    bucksAtStart_ = Bucks();
  }

  void Launch() {
    AircraftController::Instance()->ShowBonusPlane();
    game.Wait(8, 20);
  }
  void Catch() {
    Launch();
    game.Tap("BonusPlane");
    ASSERT_THAT(game.Popups(), ElementsAre("PlaneBonusPopup"));
    EXPECT_FALSE(Flying());
  }
  double BucksWon() { return Bucks() - bucksAtStart_; }

  Game game;

 private:
  double Bucks() { return ValueOf(game.Player()["Money"]["Bucks"]); }

  double bucksAtStart_ = 0;
};

TEST_F(BonusPlane, TheVideoDoublesOneParcelOnly) {
  Catch();
  game.Tap("Popup.Main");
  game.WatchVideo();
  EXPECT_THAT(game.Popups(), IsEmpty());
  EXPECT_EQ(BucksWon(), 4);

  // The second parcel is closed without a video and adds 2 to the 4, so the doubling must not
  // carry over.
  Catch();
  game.ClosePopups();
  EXPECT_EQ(BucksWon(), 6);
  EXPECT_EQ(PlayerData::Instance()->planeBonusClickNumber, 2);
}

TEST_F(BonusPlane, AParcelIsPaidOnceHoweverOftenItIsClosed) {
  Catch();
  // Three ways of claiming follow each other with no wait: the button, the back command and a
  // direct call. Only one of them may pay.
  game.Tap("Popup.Second", 0);
  game.Do("back");
  PlaneBonusPopup::Instance()->GainPlaneBonuses();
  game.Wait(2);
  EXPECT_EQ(BucksWon(), 2);
}

TEST_F(BonusPlane, WithoutAVideoTheParcelCanStillBeTaken) {
  Catch();
  game.Tap("Popup.Main", 1.5);
  game.Tap("Sheet.Cancel", 1.5);
  game.Do("net off");
  // After a cancelled video and one without a connection, the popup must still be open and unpaid,
  // so that the second button can give the plain 2 bucks.
  game.Tap("Popup.Main");
  EXPECT_TRUE(game.Shows("Check your connection"));
  EXPECT_EQ(BucksWon(), 0);
  game.Tap("Popup.Second");
  EXPECT_EQ(BucksWon(), 2);
}

TEST_F(BonusPlane, AnEmptyPlaneCannotBeCaughtAndBuildModeEndsItsFlight) {
  // Overrides the certain bonus from SetUp, so it has to come before the launch.
  DbManager::planeBonusChance = 0;
  Launch();
  EXPECT_FALSE(game.CanPress("BonusPlane"));
  EXPECT_TRUE(Flying());
  game.Tap("BuildButton", 0.1);
  EXPECT_FALSE(Flying());
}

struct Sky {
  int plots;
  std::set<std::string> paths;
};

// GoogleTest finds this overload through the namespace and uses it to describe the parameter in
// its messages.
void PrintTo(const Sky& sky, std::ostream* out) { *out << sky.plots << " plots"; }

class Flights : public testing::TestWithParam<Sky> {};

TEST_P(Flights, GrowInKindWithTheFarm) {
  Game game;
  game.WithSave(FarmSave(GetParam().plots)).LaunchHere();
  AircraftController& sky = *AircraftController::Instance();
  std::set<std::string> paths;
  // Each round waits until 2 s after the due time, when the plane must be in the air and startTime
  // already holds the next flight, about 40 s later. Sixty rounds give the paths room to turn up,
  // because the sets are compared exactly: a path that is never flown fails just like one too
  // many.
  for (int flight = 0; flight < 60; ++flight) {
    const double due = sky.startTime;
    game.Wait(due - Time::SinceStart() + 2, 2);
    ASSERT_TRUE(Flying());
    EXPECT_EQ(sky.PathAnimator->CurrentState(), sky.airpath);
    EXPECT_NEAR(sky.startTime - due, 40, 5.5);
    paths.insert(sky.airpath);
  }
  EXPECT_EQ(paths, GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(
    Aircraft, Flights,
    testing::Values(Sky{2, {"path_00", "path_01"}}, Sky{6, {"path_00", "path_01", "path_10", "path_11", "path_20"}},
                    Sky{8, {"path_00", "path_01", "path_10", "path_11", "path_20", "path_21", "path_30", "path_31"}}),
    [](const auto& sky) { return Format("With{0}Plots", sky.param.plots); });

}  // namespace
}  // namespace ludrel
