#pragma once

#include "engine/base/geometry.h"
#include "platform/graphics.h"

namespace ludrel {

/// Where a bitmap lies among the textures.
struct AtlasSlot {
  TextureId texture = 0;
  Rect uv;
  unsigned generation = 0;
};

/// Packs pictures and letters into a few large textures as they are first drawn, so that a frame needs few draw calls.
class Atlas {
 public:
  /// False for a slot that was never filled, or not since the atlas last started afresh.
  static bool Holds(const AtlasSlot& slot) { return slot.generation == generation_; }
  static AtlasSlot Add(const Bitmap& bitmap);
  /// Starts afresh if it has grown too large. Only between frames.
  static void Trim();
  /// Starts afresh, as it must when the surface has lost its textures.
  static void Clear();

 private:
  static inline unsigned generation_ = 1;
};

}  // namespace ludrel
