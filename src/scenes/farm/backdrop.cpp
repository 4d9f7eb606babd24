/*
 * Paints the picture in the middle, a band above and below it, then pairs of side strips outwards
 * until the right edge is covered.
 */
#include "scenes/farm/backdrop.h"

#include "engine/render/painter.h"

namespace ludrel {

void Backdrop::Draw(Painter& painter, const Rect& rect) {
  if (!picture_) return;
  const Vec2 size = picture_.Size();
  const Rect middle{rect.Center() - size / 2, rect.Center() + size / 2};
  painter.Use(picture_, 1);
  painter.Quad(middle, kWholePicture, color);

  const float row = 1 / size.y;
  // Both corners name the same point of the picture, so each band is one flat colour.
  painter.Quad({rect.min, {rect.max.x, middle.min.y}}, {{0.5, row}, {0.5, row}}, color);
  painter.Quad({{rect.min.x, middle.max.y}, rect.max}, {{0.5, 1 - row}, {0.5, 1 - row}}, color);

  // How far into the picture the near and the far edge of the next strip lie.
  float near = 0, far = stripWidth_ / size.x;
  // The strip width must be above zero, or the loop would not advance.
  for (float out = 0; middle.max.x + out < rect.max.x; out += stripWidth_) {
    const float left = middle.min.x - out, right = middle.max.x + out;
    painter.Quad({{left - stripWidth_, middle.min.y}, {left, middle.max.y}}, {{far, 0}, {near, 1}}, color);
    painter.Quad({{right, middle.min.y}, {right + stripWidth_, middle.max.y}}, {{1 - near, 0}, {1 - far, 1}}, color);
    // Swapped, so the next strip starts with the column that this one ended on.
    std::swap(near, far);
  }
}

}  // namespace ludrel
