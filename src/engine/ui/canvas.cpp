/*
 * Registers a canvas with its node and fits a scaled node to the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"

namespace ludrel {

Canvas::~Canvas() {
  if (node().canvas_ == this) node().canvas_ = nullptr;
}

void Canvas::OnAttach() { node().canvas_ = this; }

void CanvasScaler::Advance() {
  const Vec2 canvas = Screen::CanvasSize();
  // A weighted geometric mean: ratios of 2 and 1 at 0.5 give about 1.41.
  const float scale = std::pow(canvas.x / Screen::kDesignSize.x, 1 - matchWidthOrHeight) *
                      std::pow(canvas.y / Screen::kDesignSize.y, matchWidthOrHeight);
  // Dividing the size by the scale makes the scaled node cover the canvas exactly.
  node().Anchor(kCenter).At({}).Sized(canvas / scale).SetScale(scale);
}

}  // namespace ludrel
