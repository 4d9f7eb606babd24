#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace ludrel {

/// How an image shows a fill amount below 1.
enum class FillMethod {
  /// Cut off, growing from the left.
  Horizontal,
  /// Cut off, growing from the bottom.
  Vertical,
  /// A sector, growing clockwise from the top.
  Radial,
  /// Drawn narrower, so that a nine-sliced bar keeps its round end.
  Bar,
};

/// Draws a sprite in its node's rectangle, tinted by `color`; nothing without a sprite. A nine-sliced sprite is
/// stretched over the rectangle, any other is fitted into it.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite picture) : sprite(std::move(picture)) {}

  Sprite sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// False stretches a plain sprite out of its shape.
  bool preserveAspect = true;
  /// Scales the corners of a nine-sliced sprite.
  float sliceScale = 1;
  /// Scrolls the picture inside the rectangle, wrapping round, in fractions of its size.
  Vec2 textureOffset;
  /// Adds its light to what lies below.
  bool additive = false;

  /// Gives the node the sprite's own size, with the pivot at the sprite's origin.
  void SetNativeSize();
  void Draw(Painter& painter, const Rect& rect) override;
  std::optional<Rect> Reach(const Rect& rect) const override { return rect; }
  bool Opaque() const override;

 private:
  /// What is left of `rect` by a fill that cuts it off.
  Rect Filled(Rect rect) const;
  void DrawSliced(Painter& painter, Rect rect) const;
  void DrawSector(Painter& painter, const Rect& rect) const;
  void DrawScrolled(Painter& painter, const Rect& rect) const;
};

}  // namespace ludrel
