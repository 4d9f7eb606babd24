#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace ludrel {

/// Where a visible node lies on the screen, in pixels from the top left.
struct Placement {
  Node* node;
  Graphic* graphic;
  HitShape hitShape;
  Affine toPixels;
  Rect rect, clip;
  float alpha;
  int order;

  Rect Bounds() const { return toPixels.Bounds(rect); }
  bool Hits(Vec2 pixel) const;
};

/// The visible tree laid out flat, from the back to the front. Drawing and hit-testing both read it, so a finger hits
/// what the eye sees.
class Placements {
 public:
  /// The nodes that draw.
  static void OfGraphics(std::vector<Placement>& out);
  /// The nodes that stop touches.
  static void OfHitAreas(std::vector<Placement>& out);

 private:
  template <bool kDrawing>
  static void Gather(std::vector<Placement>& out);
  template <bool kDrawing>
  static void Visit(Node& node, const Placement& parent, std::vector<Placement>& out);
};

}  // namespace ludrel
