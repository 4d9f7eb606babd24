/*
 * Each step records where the node is on the canvas, newest point first, and drops the oldest from
 * the back; drawing joins the points into quads.
 */
#include "engine/render/trail.h"

#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace ludrel {

void Trail::Advance() {
  constexpr float kShortestStep = 4;
  const double now = Time::UnscaledSinceStart();
  while (!points_.empty() && now - points_.back().time >= seconds) points_.pop_back();
  const Vec2 here = node().ToCanvas().origin;
  if (points_.empty() || Distance(points_.front().canvas, here) >= kShortestStep) points_.push_front({here, now});
}

void Trail::Draw(Painter& painter, const Rect&) {
  if (points_.size() < 2) return;
  // The points stay put on the canvas while the node moves, but the painter expects the node's
  // present space.
  const Affine toLocal = node().ToCanvas().Inverse();
  painter.Use(sprite ? sprite : Sprite::Solid(), 1);
  Painter::Corner quad[4];
  for (size_t i = 0; i < points_.size(); ++i) {
    // The direction runs between the two neighbours; at either end the point itself replaces the
    // missing one.
    const Vec2 along = points_[std::min(i + 1, points_.size() - 1)].canvas - points_[i == 0 ? 0 : i - 1].canvas;
    const float strength = Clamp01(1 - static_cast<float>(Time::UnscaledSinceStart() - points_[i].time) / seconds);
    const Vec2 side = Vec2(-along.y, along.x) * (width * strength / 2 / std::max(along.Length(), 0.01f));
    const Color tint = color.WithAlpha(color.a * strength);
    // Each quad begins at the edge where the previous one ended. The first point has no such edge,
    // so it draws nothing.
    quad[0] = quad[3];
    quad[1] = quad[2];
    quad[2] = {toLocal * (points_[i].canvas + side), kBottom, tint};
    quad[3] = {toLocal * (points_[i].canvas - side), kTop, tint};
    if (i > 0) painter.Fan(quad);
  }
}

}  // namespace ludrel
