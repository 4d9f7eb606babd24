#pragma once

#include "engine/scene/node.h"

namespace ludrel {

/// Gives its node and all below it a place in the drawing order, across scenes: a higher order lies on top, and equal
/// orders follow the tree. Disabled, it hides them.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}
  ~Canvas() override;

  int sortingOrder;
  /// False takes the order of the canvas above instead.
  bool overrideSorting = true;
  /// Whether it has been bound to the camera. There is one camera, and every canvas is drawn through it.
  bool hasWorldCamera = true;

 private:
  void OnAttach() override;
};

/// Makes its node cover the screen at a scale of its own, in place of the one at which the design size just fits.
class CanvasScaler : public Component {
 public:
  /// 0 keeps the design width across the screen, 1 the design height; values between blend the two scales.
  float matchWidthOrHeight = 0;

 private:
  void OnEnable() override { Advance(); }
  void Advance() override;
};

}  // namespace ludrel
