#pragma once

#include <vector>

#include "engine/scene/placements.h"

namespace ludrel {

class PointerHandler;

/// What a finger would touch at this moment. Empty while events are off.
class HitMap {
 public:
  HitMap();

  /// The topmost node that stops a touch at the pixel.
  Node* NodeAt(Vec2 pixel) const;
  /// The nearest node at or above that one with an enabled pointer handler.
  Node* TargetAt(Vec2 pixel) const;
  const std::vector<Placement>& Areas() const { return areas_; }

  /// The enabled pointer handlers on one node.
  static std::vector<PointerHandler*> HandlersOf(const Node& node);

 private:
  std::vector<Placement> areas_;
};

}  // namespace ludrel
