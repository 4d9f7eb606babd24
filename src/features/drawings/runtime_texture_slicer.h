#pragma once

#include <string>

#include "engine/assets/sprite.h"

namespace ludrel {

/// Cuts the pictures of the card bundle into the cells of a square grid, each once.
class RuntimeTextureSlicer {
 public:
  /// Cells run row by row from the top left. Empty while the bundle has no such picture.
  static Sprite SliceTexture(const std::string& textureId, int gridSize, int position);
};

}  // namespace ludrel
