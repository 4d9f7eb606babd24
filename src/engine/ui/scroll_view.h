#pragma once

#include "engine/scene/component.h"

namespace ludrel {

enum class Axis { Horizontal, Vertical };

/// Shows a part of a larger `content` through its node's rectangle. A drag or the wheel moves it along one axis, with
/// inertia and elastic ends, on unscaled time.
class ScrollView : public Component {
 public:
  explicit ScrollView(Axis scrollAxis) : axis_(scrollAxis) {}

  /// A child made with the view, its pivot at its top left. Size it, or give it a `Layout` that fits its content.
  /// Where it is smaller than the view it is centred, but for the top of a vertical list.
  Node& Content() const { return *content_; }
  Axis ScrollAxis() const { return axis_; }

  /// 0 at the left, 1 at the right.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);
  /// 1 at the top, 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  /// Brings a descendant of the content as near to the middle as the ends allow.
  void Reveal(const Node& item);
  /// How many design pixels of the content do not fit.
  float Range() const;

  // For the input system; distances are in screen pixels.
  void BeginDrag();
  void Drag(Vec2 pixels);
  void EndDrag();
  void Wheel(float notches);
  /// A finger came down on it, which stops a fling.
  void Hold() { velocity_ = 0; }

 private:
  void OnAttach() override;
  void OnEnable() override { Place(); }
  void OnDisable() override;
  void Advance() override;

  float Along(Vec2 v) const { return axis_ == Axis::Horizontal ? v.x : v.y; }
  void JumpTo(float offset);
  void Place();

  Axis axis_;
  Ref<Node> content_;
  /// How far the content is scrolled from its start, in design pixels.
  float offset_ = 0, previousOffset_ = 0, velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace ludrel
