#pragma once

#include <deque>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace ludrel {

/// A ribbon along the path that its node has lately taken, tapering and fading towards its tail. Disabling it forgets
/// the path.
class Trail : public Graphic {
 public:
  /// Its middle column is stretched along the ribbon. Plain when empty.
  Sprite sprite;
  /// In design pixels, at the head.
  float width = 18;
  /// How long a point of the path stays.
  float seconds = 0.25f;

  void Draw(Painter& painter, const Rect& rect) override;

 private:
  struct Point {
    Vec2 canvas;
    double time;
  };

  void OnDisable() override { points_.clear(); }
  void Advance() override;

  std::deque<Point> points_;
};

}  // namespace ludrel
