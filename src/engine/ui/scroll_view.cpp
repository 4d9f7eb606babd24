/*
 * Moves a content node inside a clipped one by a single offset. A drag changes the offset
 * directly, while the wheel only adds speed. Advance measures the speed of a drag, lets it run
 * down after the release and pulls the offset back into its range; Place then turns the offset
 * into the content's position. Jumps clamp at once and drop the speed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace ludrel {
namespace {

/// The share of its speed that a fling keeps after one second.
constexpr float kGlide = 0.04f;
/// How fast a list that is pulled past its end comes back, per second.
constexpr float kSpring = 14;
/// The share of the finger's movement that a list follows past its end.
constexpr float kResistance = 0.35f;
constexpr float kSpeedPerNotch = 420;
constexpr float kRestingSpeed = 8;

}  // namespace

void ScrollView::OnAttach() {
  node().Clip().SetHitShape(HitShape::Box);
  content_ = node().AddChild("Content").Anchor(kTopLeft).Pivot(kTopLeft);
}

float ScrollView::Range() const { return std::max(0.f, Along(content_->Size() - node().Size())); }

float ScrollView::HorizontalPosition() const {
  return axis_ == Axis::Horizontal && Range() > 0 ? offset_ / Range() : 0;
}

void ScrollView::SetHorizontalPosition(float position) {
  if (axis_ == Axis::Horizontal) JumpTo(position * Range());
}

float ScrollView::VerticalPosition() const {
  // Flipped, since the offset grows downwards: an offset of 100 in a range of 400 gives 0.75.
  return axis_ == Axis::Vertical && Range() > 0 ? 1 - offset_ / Range() : 0;
}

void ScrollView::SetVerticalPosition(float position) {
  if (axis_ == Axis::Vertical) JumpTo((1 - position) * Range());
}

void ScrollView::Reveal(const Node& item) {
  const Vec2 inContent = content_->ToCanvas().Inverse() * (item.ToCanvas() * item.LocalRect().Center());
  JumpTo(Along(inContent - node().Size() / 2));
}

void ScrollView::JumpTo(float offset) {
  // Both offsets change together, or Advance would take the jump for movement of a drag in
  // progress.
  offset_ = previousOffset_ = std::clamp(offset, 0.f, Range());
  velocity_ = 0;
  Place();
}

void ScrollView::BeginDrag() {
  dragging_ = true;
  velocity_ = 0;
  previousOffset_ = offset_;
}

void ScrollView::Drag(Vec2 pixels) {
  // The content follows the finger, so movement towards the start raises the offset.
  const float moved = -Along((Screen::CanvasToPixels() * node().ToCanvas()).Inverse().Direction(pixels));
  // A step that would end outside the range is damped as a whole: from 10, a step of -20 counts as
  // -7 and ends at 3.
  const bool pastEnd = offset_ + moved < 0 || offset_ + moved > Range();
  offset_ += pastEnd ? moved * kResistance : moved;
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Wheel(float notches) {
  if (Range() > 0) velocity_ += notches * kSpeedPerNotch;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  // Clamps a list that was caught past its end, so that it does not reappear there.
  JumpTo(offset_);
}

void ScrollView::Advance() {
  const float seconds = Time::UnscaledDelta();
  if (dragging_ && seconds > 0) {
    // Blends in a third of the newest speed in a frame of 1/60 second, so that one uneven frame
    // does not decide the fling.
    velocity_ = Lerp(velocity_, (offset_ - previousOffset_) / seconds, Clamp01(seconds * 20));
  } else if (!dragging_) {
    offset_ += velocity_ * seconds;
    // The power of the elapsed time makes the glide independent of the frame rate.
    velocity_ = std::abs(velocity_) < kRestingSpeed ? 0 : velocity_ * std::pow(kGlide, seconds);
    const float inRange = std::clamp(offset_, 0.f, Range());
    if (inRange != offset_) {
      // After 1/60 second about 79% is kept, so 100 past the end becomes 79. The speed is cut
      // twice as strongly, and the last half unit is closed at once.
      const float kept = std::exp(-kSpring * seconds);
      velocity_ *= kept * kept;
      offset_ = std::abs(offset_ - inRange) < 0.5f ? inRange : Lerp(inRange, offset_, kept);
    }
  }
  previousOffset_ = offset_;
  Place();
}

void ScrollView::Place() {
  const Vec2 spare = node().Size() - content_->Size();
  if (axis_ == Axis::Horizontal) {
    content_->At(std::max(spare.x / 2, 0.f) - offset_, spare.y / 2);
  } else {
    content_->At(spare.x / 2, -offset_);
  }
}

}  // namespace ludrel
