/*
 * Checks small interface components by adding them to a bare node, letting time pass and reading
 * the node's scale, colour, position or rectangle. The fixture starts the game and makes that node
 * before a test body runs. Tests then set a component's fields, and move on by short waits, so the
 * expected numbers follow from the time elapsed. The last two tests change the screen or the
 * device instead.
 */
#include "engine/engine.h"
#include "platform/platform.h"
#include "shell/widgets/auto_scroller.h"
#include "shell/widgets/pulse_button.h"
#include "shell/widgets/salute.h"
#include "shell/widgets/screen_adapters.h"
#include "support/game.h"

namespace ludrel {
namespace {

class Widgets : public ::testing::Test {
 protected:
  Node& LaunchAndMakeNode() {
    game.StartHere();
    return Scenes::NewPersistent("Widget");
  }

  Game game;
  // Must stay below game: members are initialised in the order of declaration, and this
  // initialiser starts the game.
  Node& node = LaunchAndMakeNode();
};

TEST_F(Widgets, AScrollerFadesInScrollsFadesOutAndStartsOverWhenEnabledAgain) {
  auto& scroller = node.Add<AutoScroller>();
  // Without repetition the text stays faded out at the end, where the checks after 15 seconds
  // expect it.
  scroller.autoRepeat = false;
  scroller.scroll = node.AddChild().Sized(100, 100).Add<ScrollView>(Axis::Vertical);
  scroller.contentText = scroller.scroll->Content().Sized(100, 500).Add<Text>();
  game.Wait(7);
  EXPECT_EQ(scroller.contentText->color.a, 1);
  EXPECT_NEAR(scroller.scroll->VerticalPosition(), 0.5, 0.02);
  game.Wait(8);
  EXPECT_TRUE(scroller.endOfscroll());
  EXPECT_LT(scroller.contentText->color.a, 0.01);

  node.SetActive(false).SetActive(true);
  // Half a second into the fade the text is half visible, and the position is back at 1, the top.
  game.Wait(0.5);
  EXPECT_NEAR(scroller.contentText->color.a, 0.5, 0.05);
  EXPECT_EQ(scroller.scroll->VerticalPosition(), 1);
}

TEST_F(Widgets, ASecondPressRestartsThePulse) {
  const Button& button = node.Add<Button>();
  node.Add<PulseButton>();
  game.Wait(0.1);
  button.onClick();
  game.Wait(0.05);
  button.onClick();
  // The scale starts at 1.1 and falls by 1 a second, so a pulse lasts 0.1 s. Counted from the
  // first press, 0.117 s would have passed and the scale would be 1 already; counted from the
  // second it is about 1.033.
  game.Wait(4 / 60.0);
  EXPECT_NEAR(node.Scale().x, 1.1 - 4 / 60.0, 0.001);
  game.Wait(0.1);
  EXPECT_EQ(node.Scale().x, 1);
}

TEST_F(Widgets, FireworksGoOffOneAtATimeUntilDisabled) {
  auto& salute = node.Add<Salute>();
  for (int i = 0; i < 3; ++i) {
    salute.Salutes.emplace_back(node.AddChild().Add<ParticleSystem>());
    salute.Salutes.back()->emissionEnabled = false;
  }
  const auto firing = [&] { return std::ranges::count_if(salute.Salutes, [](auto& s) { return s->emissionEnabled; }); };
  for (int look = 0; look < 4; ++look) {
    game.Wait(0.9);
    EXPECT_EQ(firing(), 1);
  }
  // Disabling must also put out the one that is firing at that moment.
  salute.SetEnabled(false);
  EXPECT_EQ(firing(), 0);
}

TEST_F(Widgets, AdaptersActOnScreensTwiceAsLongAsWide) {
  // 1920 by 1080 is a ratio of 1.78 and leaves scale and match alone; 2160 by 1080 is exactly 2
  // and changes both. Each round makes new widgets after the resize, so nothing carries over from
  // the other screen.
  for (const auto& [width, scale, match] : {std::tuple{1920, 1.f, 0.f}, {2160, 0.9f, 0.5f}}) {
    Screen::Resize(width, 1080);
    Node& child = node.AddChild();
    auto& adapter = child.Add<UiScale>();
    adapter.OffsetForIPhoneX = false;
    adapter.scaleFactor = 0.9f;
    const auto& scaler = node.AddChild().Add<CanvasScaler>();
    scaler.node().Add<UiCanvasScaler>();
    node.Create();
    EXPECT_EQ(child.Scale().x, scale);
    EXPECT_EQ(scaler.matchWidthOrHeight, match);
  }
}

TEST_F(Widgets, TheSafeAreaIsMirroredWhenTheDeviceTurns) {
  struct NotchedDevice : VirtualDevice {
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    ScreenOrientation Orientation() const override { return orientation; }
    // The margins stay the same however the device is turned, so the mirroring has to come from
    // the code under test. On a screen of 1280 by 720, the left 80 and bottom 20 become right 80
    // and top 20.
    ScreenMargins UnsafeMargins() const override { return {.left = 80, .bottom = 20}; }
  } device;
  Device* const plain = std::exchange(Host().device, &device);
  node.Add<UiOffset>();
  game.Wait(0.05);
  EXPECT_EQ(node.ScreenRect(), (Rect{{80, 0}, {1280, 700}}));
  device.orientation = ScreenOrientation::LandscapeRight;
  game.Wait(0.05);
  EXPECT_EQ(node.ScreenRect(), (Rect{{0, 20}, {1200, 720}}));
  // The device is a local variable, so the Host must let go of it before the test returns.
  Host().device = plain;
}

}  // namespace
}  // namespace ludrel
