#pragma once

#include "scenes/kit/kit.h"

namespace ludrel {

/// A framed square for a friend's picture. While the result has no sprite, a worker's face shows.
inline Image& AddPortrait(Node& parent, Vec2 at, float side) {
  constexpr float kOpening = 0.86f;
  Node& portrait = Group(parent, "Portrait", at, {side, side});
  Icon(portrait, "social/portrait-worker", {}, side * kOpening);
  Image& picture = Icon(portrait, "", {}, side * kOpening);
  picture.preserveAspect = false;
  Icon(portrait, "social/frame", {}, side);
  return picture;
}

}  // namespace ludrel
