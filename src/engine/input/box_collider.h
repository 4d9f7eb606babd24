#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ludrel {

/// A box about its node's centre that point casts can find, on the node's layer.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 boxSize = {}) : size(boxSize) {}

  /// In the node's own design pixels.
  Vec2 size;
  bool isTrigger = false;

  /// An active collider of the layer that contains the world point, else null.
  static BoxCollider* PointCast(Vec2 world, std::string_view layer);

 private:
  void OnAttach() override;
};

}  // namespace ludrel
