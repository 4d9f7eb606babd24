/// A landscape picture that covers a screen of any shape.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace ludrel {

/// Draws its picture at its own size in the middle of its node. Beyond the picture, the top and bottom rows go on, and
/// the strips along its sides are repeated, each the mirror image of the last.
class Backdrop : public Graphic {
 public:
  Backdrop(Sprite picture, float stripWidth) : picture_(std::move(picture)), stripWidth_(stripWidth) {}

  void Draw(Painter& painter, const Rect& rect) override;

 private:
  Sprite picture_;
  float stripWidth_;
};

}  // namespace ludrel
