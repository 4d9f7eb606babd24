/*
 * Follows a finger from the screen to the node it reaches: the order of pointer events, which node
 * is on top, scrolling, and positions on a wide screen. Boxes note their events in the fixture's
 * list, while simulated touches are delivered over frames. Hit tests can also be made directly,
 * without any touch.
 */
#include "engine/engine_fixture.h"
#include "engine/input/hit_map.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{640, 360};

struct Listener : PointerHandler {
  explicit Listener(std::vector<std::string>& list) : notes(list) {}

  void Say(const std::string& what) { notes.push_back(node().Name() + " " + what); }
  void OnPointerEnter() override { Say("enter"); }
  void OnPointerDown() override { Say("down"); }
  void OnPointerUp() override { Say("up"); }
  void OnPointerClick() override { Say("click"); }
  void OnPointerExit() override { Say("exit"); }

  std::vector<std::string>& notes;
};

class Touch : public EngineTest {
 protected:
  Node& Box(Node& parent, std::string name, Vec2 at = {}) {
    return parent.AddChild(std::move(name)).At(at).Sized(100, 100).Add<Listener>(notes).node();
  }
  void Swipe(Vec2 from, Vec2 to) {
    Input::FingerDown(from);
    // The finger moves in ten steps with a frame before each, so nodes along the way are noticed.
    // The two frames at the end deliver the release.
    for (int step = 1; step <= 10; ++step) {
      Frames(1);
      Input::FingerMove(Lerp(from, to, step / 10.f));
    }
    Input::FingerUp(to);
    Frames(2);
  }
  static std::string NameAt(Vec2 pixel) {
    // A new map for each question, so it reflects changes made to the nodes a moment before.
    const Node* node = HitMap().TargetAt(pixel);
    return node ? node->Name() : "";
  }
};

TEST_F(Touch, APressAndReleaseWithinOneFrameAreBothDelivered) {
  Box(root, "a");
  Input::FingerDown(kMiddle);
  Input::FingerUp(kMiddle);
  Frames(1);
  // The release is held back to the second frame, so code that polls Pressed() still sees even the
  // shortest tap.
  EXPECT_TRUE(Input::Pressed());
  Frames(1);
  EXPECT_FALSE(Input::Pressed());
  EXPECT_THAT(notes, ElementsAre("a enter", "a down", "a up", "a click", "a exit"));
}

TEST_F(Touch, ASlidingFingerEntersEachNodeAndClicksNone) {
  Box(root, "a");
  Box(root, "b", {100, 0});
  // The boxes meet 50 to the right of the middle, and the finger stops 70 further on, inside "b".
  // The release still goes to "a", where the press began, and neither box is clicked.
  Swipe(kMiddle, kMiddle + Vec2(120, 0));
  EXPECT_THAT(notes, ElementsAre("a enter", "a down", "a exit", "b enter", "a up", "b exit"));
}

TEST_F(Touch, TheFingerHitsWhatIsSeenOnTop) {
  Node& raised = Box(root, "raised");
  Node& frame = root.AddChild().Sized(40, 40);
  Node& later = Box(frame, "later");
  EXPECT_EQ(NameAt(kMiddle), "later");

  const std::function<void(bool)> waysToGiveWay[] = {
      [&](bool on) { frame.SetActive(!on); },
      [&](bool on) { frame.SetAlpha(on ? 0 : 1); },
      [&](bool on) { frame.SetTouchable(!on); },
      [&](bool on) { frame.SetScale(on ? 0 : 1); },
      [&](bool on) { later.SetHitShape(on ? HitShape::Diamond : HitShape::Box); },
  };
  // 40 + 40 is more than the 50 a diamond in a box of 100 reaches, so this point is in the box but
  // outside the diamond. It also lies outside the frame, which reaches 20 from its middle, so
  // clipping cuts it off.
  const Vec2 nearCorner = kMiddle + Vec2(40, 40);
  for (const auto& giveWay : waysToGiveWay) {
    giveWay(true);
    EXPECT_EQ(NameAt(nearCorner), "raised");
    giveWay(false);
    EXPECT_EQ(NameAt(nearCorner), "later");
  }
  frame.Clip();
  EXPECT_EQ(NameAt(nearCorner), "raised");
  raised.Add<Canvas>(5);
  EXPECT_EQ(NameAt(kMiddle), "raised");

  Input::SetEventsEnabled(false);
  EXPECT_EQ(NameAt(kMiddle), "");
  // A modal of 5 lets the canvas of order 5 take touches again although events are off; one of 6
  // shuts it out.
  Input::BeginModal(5);
  EXPECT_EQ(NameAt(kMiddle), "raised");
  Input::BeginModal(6);
  EXPECT_EQ(NameAt(kMiddle), "");
}

TEST_F(Touch, ADragScrollsAListWithoutClickingAndStopsAtItsEnd) {
  auto& view = root.AddChild().Sized(100, 200).Add<ScrollView>(Axis::Vertical);
  view.Content().Add<Layout>(Layout::kColumn, Vec2()).fitContent = true;
  for (const char* name : {"1", "2", "3", "4"}) view.Content().AddChild(name).Sized(100, 100).Add<Button>(Note(name));

  // The content is 400 high in a view of 200, so it can scroll by 200. The drag covers 150, and
  // the frames after it let the list run on to its end, position 0.
  Swipe(kMiddle + Vec2(0, 90), kMiddle - Vec2(0, 60));
  Frames(120);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(view.VerticalPosition(), 0);
  // Five pixels are too few for a drag, so this counts as a click on the lowest item.
  Swipe(kMiddle + Vec2(0, 90), kMiddle + Vec2(0, 85));
  EXPECT_THAT(notes, ElementsAre("4"));

  Input::Wheel(kMiddle, -5);
  Frames(120);
  EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST_F(Touch, AnchorsWorldPositionsAndPointCastsAgreeOnAWideScreen) {
  Screen::Resize(2340, 1080);
  Node& corner = Box(root, "corner", {-50, 50}).Anchor(kTopRight).SetLayer("Items");
  // 1080 is 1.5 times 720, so the box of 100 covers 150 pixels.
  EXPECT_EQ(corner.ScreenRect(), (Rect{{2190, 0}, {2340, 150}}));
  EXPECT_NEAR(corner.Position().y, 5 - 50 / 72.0, 1e-4);

  corner.Add<BoxCollider>(Vec2(60, 10));
  const Vec2 before = corner.Position();
  // The new parent is moved, scaled and turned, yet the node must keep its place in the world.
  corner.SetParent(root.AddChild().At(200, 30).SetScale(2).SetRotation(30));
  EXPECT_LT(Distance(corner.Position(), before), 1e-3);
  EXPECT_TRUE(BoxCollider::PointCast(before, "Items"));
  EXPECT_FALSE(BoxCollider::PointCast(before, "Others"));
  // Half a world unit is 36 of the node's units at 72 each, well beyond a collider 10 high.
  EXPECT_FALSE(BoxCollider::PointCast(before + Vec2(0, 0.5), "Items"));
}

}  // namespace
}  // namespace ludrel
