// The scenery's own life: lights, patterns, traffic, the finger's trail and the valley's secret.
#include "core/player_data.h"
#include "engine/engine.h"
#include "shell/world/car_anim_controller.h"
#include "shell/world/decor_effects.h"
#include "shell/world/image_dimmer.h"
#include "shell/world/touch_trail.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

// The light's state is spelt out frame by frame, # for lit and a dot for dark. The picture is
// already dark once the node is created.
TEST(Scenery, ALightFlashesTwiceAndRestsWithoutCarryingOverAFrame) {
  Game game;
  game.StartHere();
  Node& node = Scenes::NewPersistent("Light");
  const Image& image = node.Add<Image>();
  auto& light = node.Add<ImageDimmer>();
  node.Create();
  EXPECT_FALSE(image.Enabled());
  // At 8 frames a second a flash of 0.2 s lasts two frames, and the 0.05 s that the second overshoots is dropped.
  light.hideCounter = light.customDelay = 0.5f;
  std::string seen;
  for (int frame = 0; frame < 24; ++frame) {
    game.Wait(0.125, 8);
    seen += image.Enabled() ? '#' : '.';
  }
  // The delay of 0.5 s is four frames, so the light comes on in the fourth. A cycle then takes ten
  // frames: two lit, two dark, two lit and four dark, which puts the next starts at frames 14 and
  // 24.
  EXPECT_EQ(seen, "...##..##....##..##....#");
}

TEST(Scenery, AScrollingPictureStaysWithinOneTurnEitherWay) {
  Game game;
  game.StartHere();
  Node& node = Scenes::NewPersistent("Water");
  auto& scroll = node.Add<TextureUVScroll>();
  scroll.targetRenderer = node.Add<Image>();
  scroll.direction = {1.3f, -1.3f};
  node.Create();
  // One frame of a full second moves the picture by 1.3 turns. The whole turn is dropped and the
  // sign kept, leaving 0.3 and -0.3; the half second below adds 0.65 to that 0.3.
  game.Wait(1, 1);
  EXPECT_NEAR(scroll.targetRenderer->textureOffset.x, 0.3, 1e-5);
  EXPECT_NEAR(scroll.targetRenderer->textureOffset.y, -0.3, 1e-5);
  game.Wait(0.5, 2);
  EXPECT_NEAR(scroll.targetRenderer->textureOffset.x, 0.95, 1e-5);
}

class Valley : public testing::Test {
 protected:
  Game game;
};

TEST_F(Valley, TrafficWaitsForCollectModeAndTheFirstChangeOfModeClearsTheRoad) {
  game.WithSave(SixPlotSave()).LaunchHere().ClosePopups();
  game.Wait(2);
  const CarAnimController& traffic = *Scenes::FindAll<CarAnimController>().at(0);
  const auto onTheRoad = [&] {
    return std::ranges::count_if(traffic.CarPosList, [](const Ref<Node>& car) { return car->ActiveSelf(); });
  };
  game.Tap("BuildButton");
  EXPECT_FALSE(traffic.CarAnimator->Enabled());
  EXPECT_EQ(onTheRoad(), 0);
  // Forty seconds in steps of 0.1 s are enough for a run to fall due.
  game.Wait(40, 10);
  EXPECT_FALSE(traffic.CarAnimator->Enabled()) << "A run falls due in Build mode, and waits";

  game.Tap("BuildButton", 0.1);
  EXPECT_TRUE(traffic.CarAnimator->Enabled());
  game.Wait(1, 10);
  EXPECT_EQ(onTheRoad(), 1);
  game.Tap("EcoButton", 0.1);
  EXPECT_TRUE(traffic.CarAnimator->Enabled()) << "Only the first change of mode stops the traffic";
}

TEST_F(Valley, TheTrailFollowsAFingerOnTheFarmOnceTheTutorialHasShownSweeping) {
  game.WithSave(SixPlotSave()).LaunchHere().ClosePopups();
  game.Wait(2);
  std::vector<TutorEvent>& reached = PlayerData::Instance()->TutorialEvents;
  // Since reached refers to the live list, the game is back at its first tutorial event at once,
  // while finished keeps the full list to be restored below.
  const std::vector<TutorEvent> finished = std::exchange(reached, {TutorEvent::UnlockArea1});
  const Trail& trail = *Scenes::FindAll<TouchTrail>().at(0)->node().Get<Trail>();
  const auto shownUnderAFinger = [&] {
    Input::FingerDown({640, 600});
    game.Wait(0.2);
    // The trail is read while the finger is still down. Lifting it afterwards leaves no touch
    // behind for the next call.
    const bool shown = trail.Enabled();
    Input::FingerUp({640, 600});
    game.Wait(0.1);
    return shown;
  };
  EXPECT_FALSE(shownUnderAFinger());
  reached = finished;
  EXPECT_TRUE(shownUnderAFinger());
  game.Tap("QuestsButton");
  EXPECT_FALSE(shownUnderAFinger());
}

TEST_F(Valley, TheGnomesComeOutForTheSheepInOrderOnly) {
  game.WithSave(SixPlotSave()).LaunchHere().ClosePopups();
  game.Wait(2);
  const auto out = [&] { return game.CanPress("Scenery.Gnome1"); };
  // The tap on Sheep2 comes too early and does not count, but Sheep1 after it does, so the next
  // round can go on from Sheep2.
  for (const char* sheep : {"Scenery.Sheep2", "Scenery.Sheep1", "Scenery.Sheep3"}) game.Tap(sheep);
  EXPECT_FALSE(out()) << "The second sheep was tapped before the first";
  for (const char* sheep : {"Scenery.Sheep2", "Scenery.Sheep3"}) game.Tap(sheep);
  EXPECT_TRUE(out());
  game.Tap("Scenery.Gnome1");
  EXPECT_TRUE(out()) << "A pressed gnome changes its pose and stays out";

  game.Tap("Scenery.Sheep1");
  EXPECT_FALSE(out());
  // This tap switches the first sheep on again, yet the other two would have to follow once more
  // before the gnomes came out.
  game.Tap("Scenery.Sheep1");
  EXPECT_FALSE(out()) << "Switching off the first sheep switched off the rest";
}

}  // namespace
}  // namespace ludrel
