/*
 * Works out where a node lies. Setters store the layout, and `UpdateAxes` folds scale, turn and
 * plane into two axes, so that a walk over the tree needs no trigonometry. Rectangles and
 * transforms are computed on demand from the parent's rectangle, climbing to the root, whose
 * parent is the canvas centred on zero.
 */
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace ludrel {

Node& Node::At(Vec2 position) {
  position_ = position;
  return *this;
}

Vec2 Node::Size() const { return LocalRect().Size(); }

Node& Node::Sized(Vec2 size) {
  size_ = size;
  return *this;
}

Node& Node::Anchor(Vec2 min, Vec2 max) {
  anchored_ = true;
  anchorMin_ = min;
  anchorMax_ = max;
  return *this;
}

Node& Node::Stretch(float left, float top, float right, float bottom) {
  const Vec2 margins{left + right, top + bottom};
  // With margins 10 and 30 in a parent 200 wide and a centred pivot, the size is -40 and the
  // position -10, which spans -90 to 70 in a parent from -100 to 100. Uses the pivot as it is now,
  // so set that first.
  return Anchor(kTopLeft, kBottomRight).Sized(-margins).At(Vec2(left, top) - margins * pivot_);
}

Node& Node::Pivot(Vec2 point) {
  pivot_ = point;
  return *this;
}

Node& Node::SetScale(Vec2 scale) {
  scale_ = scale;
  UpdateAxes();
  return *this;
}

Node& Node::SetEuler(float x, float y, float z) {
  euler_[0] = x;
  euler_[1] = y;
  euler_[2] = z;
  UpdateAxes();
  return *this;
}

Node& Node::SetShift(Vec2 shift) {
  shift_ = shift;
  return *this;
}

Node& Node::SetPlane(Vec2 xAxis, Vec2 yAxis) {
  planeX_ = xAxis;
  planeY_ = yAxis;
  UpdateAxes();
  return *this;
}

void Node::UpdateAxes() {
  Affine turn;
  if (euler_[2] != 0) {
    const float cos = std::cos(Radians(euler_[2])), sin = std::sin(Radians(euler_[2]));
    // With y down, 90 degrees sends the x axis to (0, -1), which is up.
    turn = {{cos, -sin}, {sin, cos}, {}};
  }
  if (euler_[0] != 0 || euler_[1] != 0) {
    // A turn of 60 degrees about y halves the width; 180 gives -1 and mirrors it.
    turn = Affine{{std::cos(Radians(euler_[1])), 0}, {0, std::cos(Radians(euler_[0]))}, {}} * turn;
  }
  turn = Affine{planeX_, planeY_, {}} * turn;
  xAxis_ = turn.x * scale_.x;
  yAxis_ = turn.y * scale_.y;
}

Rect Node::RectIn(const Rect& parent) const {
  const Vec2 size = size_ + parent.Size() * (anchorMax_ - anchorMin_);
  // A size of -40 stretched over a parent of 200 is 160 wide, from -80 to 80 about a centred
  // pivot.
  return {-size * pivot_, size - size * pivot_};
}

Affine Node::TransformIn(const Rect& parent) const {
  const Vec2 anchor = anchored_ ? parent.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2();
  return {xAxis_, yAxis_, anchor + position_ + shift_};
}

Rect Node::ParentRect() const {
  if (parent_) return parent_->LocalRect();
  return {-Screen::CanvasSize() / 2, Screen::CanvasSize() / 2};
}

Rect Node::LocalRect() const {
  Arrange();
  // With equal anchors the parent's size has no effect, so an empty rectangle spares the climb.
  return RectIn(anchorMin_ == anchorMax_ ? Rect() : ParentRect());
}

Affine Node::ToCanvas() const {
  const Affine parent = parent_ ? parent_->ToCanvas() : Affine();
  return parent * TransformIn(ParentRect());
}

Vec2 Node::Position() const { return Screen::CanvasToWorld(ToCanvas().origin); }

void Node::SetPosition(Vec2 world) {
  const Affine parent = parent_->ToCanvas();
  // A parent scaled to nothing has no inverse; the node then stays where it is.
  if (parent.Determinant() == 0) return;
  // Adds only the difference, which leaves anchor and shift alone. With anchor 10, shift 2 and
  // position 0, a target of 30 gives position 18.
  position_ += parent.Inverse() * Screen::WorldToCanvas(world) - TransformIn(ParentRect()).origin;
}

Rect Node::ScreenRect() const { return (Screen::CanvasToPixels() * ToCanvas()).Bounds(LocalRect()); }

}  // namespace ludrel
