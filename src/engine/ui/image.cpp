/*
 * Draws a sprite into a node's rectangle, whole or partly filled. `Draw` picks one path: slices
 * come first, then a partial radial fill, then scrolling, then a plain quad. Apart from the radial
 * fan, the paths go through `DrawWithin`, which cuts a quad and its part of the picture to the
 * window that `Filled` allows.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace ludrel {
namespace {

/// Draws what lies within `window` of a picture that is spread over `rect`.
void DrawWithin(Painter& painter, const Rect& rect, const Rect& picture, const Rect& window, Color color) {
  const Rect shown = rect.Intersect(window);
  if (shown.Empty()) return;
  const Vec2 perPixel{1 / rect.Size().x, 1 / rect.Size().y};
  // The picture is cut in the same proportion as the rectangle: 40 of 100 units shown take the
  // first 0.4 of it.
  painter.Quad(shown, {picture.At((shown.min - rect.min) * perPixel), picture.At((shown.max - rect.min) * perPixel)},
               color);
}

}  // namespace

bool Image::Opaque() const {
  return sprite == Sprite::Solid() && color.a >= 1 && fillAmount >= 1 && !preserveAspect && !additive &&
         textureOffset == Vec2();
}

void Image::SetNativeSize() { node().Sized(sprite.Size()).Pivot(sprite.Origin()); }

void Image::Draw(Painter& painter, const Rect& rect) {
  // The early return also keeps the divisions below from meeting an empty rectangle.
  if (!sprite || fillAmount <= 0 || rect.Empty()) return;
  if (sprite.Slices().Any()) return DrawSliced(painter, rect);

  const Vec2 stretch{rect.Size().x / sprite.Size().x, rect.Size().y / sprite.Size().y};
  // Keeping the aspect takes the smaller stretch, so the whole picture fits inside. Otherwise the
  // quad fills the rectangle, and the larger stretch is only what the painter is told.
  const float scale = preserveAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
  const Vec2 half = preserveAspect ? sprite.Size() * scale / 2 : rect.Size() / 2;
  const Rect fitted{rect.Center() - half, rect.Center() + half};
  painter.Use(sprite, scale, additive);
  if (fillMethod == FillMethod::Radial && fillAmount < 1) return DrawSector(painter, fitted);
  if (textureOffset != Vec2()) return DrawScrolled(painter, fitted);
  DrawWithin(painter, fitted, kWholePicture, Filled(fitted), color);
}

Rect Image::Filled(Rect rect) const {
  if (fillAmount >= 1) return rect;
  if (fillMethod == FillMethod::Vertical) {
    // y grows downwards, so this fills from the bottom: a quarter of 0 to 100 leaves 75 to 100.
    rect.min.y = Lerp(rect.max.y, rect.min.y, fillAmount);
  } else {
    rect.max.x = Lerp(rect.min.x, rect.max.x, fillAmount);
  }
  return rect;
}

void Image::DrawSliced(Painter& painter, Rect rect) const {
  const Insets in = sprite.Slices();
  const Vec2 corners{in.left + in.right, in.top + in.bottom};
  // Taken before a bar shortens `rect` below, so that it reflects the full width.
  const Rect window = Filled(rect);
  // Corners that have no room shrink alike, and so keep their shape.
  float scale = sliceScale;
  // Corners of 40 in a width of 20 bring the scale down to 0.5.
  if (corners.x > 0) scale = std::min(scale, rect.Size().x / corners.x);
  if (corners.y > 0) scale = std::min(scale, rect.Size().y / corners.y);
  // A bar's right end moves with the fill instead of being cut off, but never closer than the two
  // ends need. With a width of 100, ends of 20 and a fill of 0.05, the bar is laid out 20 wide and
  // the window cuts it at 5.
  if (fillMethod == FillMethod::Bar) rect.max.x = std::max(window.max.x, rect.min.x + corners.x * scale);

  const std::array xs{rect.min.x, rect.min.x + in.left * scale, rect.max.x - in.right * scale, rect.max.x};
  const std::array ys{rect.min.y, rect.min.y + in.top * scale, rect.max.y - in.bottom * scale, rect.max.y};
  const std::array us{0.f, in.left / sprite.Size().x, 1 - in.right / sprite.Size().x, 1.f};
  const std::array vs{0.f, in.top / sprite.Size().y, 1 - in.bottom / sprite.Size().y, 1.f};
  painter.Use(sprite, scale, additive);
  // Nine patches; those with no area or outside the window are dropped by `DrawWithin`.
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      DrawWithin(painter, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}, window,
                 color);
    }
  }
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
  // Room for the centre, up to five fixed points and the final edge.
  std::array<Painter::Corner, 7> corners;
  size_t count = 0;
  const auto add = [&](Vec2 at) { corners[count++] = {rect.At(at), at, color}; };
  const auto addEdge = [&](float turn) {
    const Vec2 out{std::sin(2 * kPi * turn), -std::cos(2 * kPi * turn)};
    // Stretches the direction until its longer side is half the square, which puts the point on
    // the border: a turn of 0.125 lands on the top right corner.
    add(kCenter + out / (2 * std::max(std::abs(out.x), std::abs(out.y))));
  };
  add(kCenter);
  // The top middle and then the corners, clockwise. They are needed to follow the square's
  // outline: a fill of 0.5 passes both right corners and ends at the bottom middle.
  for (const float turn : {0.f, 0.125f, 0.375f, 0.625f, 0.875f}) {
    if (turn < fillAmount) addEdge(turn);
  }
  addEdge(fillAmount);
  painter.Fan({corners.data(), count});
}

void Image::DrawScrolled(Painter& painter, const Rect& rect) const {
  // Brings the offset into 0 to 1, also from below zero: -0.25 becomes 0.75.
  const Vec2 wrapped{textureOffset.x - std::floor(textureOffset.x), textureOffset.y - std::floor(textureOffset.y)};
  // Four copies side by side cover the rectangle at such an offset. With 0.25 across, the left
  // copy starts a quarter to the left and the right one at three quarters.
  for (const Vec2 tile : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    const Vec2 corner = rect.At(tile - wrapped);
    DrawWithin(painter, {corner, corner + rect.Size()}, kWholePicture, Filled(rect), color);
  }
}

}  // namespace ludrel
