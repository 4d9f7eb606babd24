#pragma once

#include <array>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/render/atlas.h"
#include "platform/image_codec.h"

namespace ludrel {

/// A picture at one resolution: its file, its premultiplied pixels once unpacked, and where it and its halvings lie in
/// the atlas once drawn.
struct Rendition {
  std::string path;
  Bitmap pixels;
  std::array<AtlasSlot, 5> levels;

  /// Unpacks the file if need be; a file that cannot be read is logged as missing and gives one clear pixel.
  const Bitmap& Pixels();
};

/// What the sprites of one drawing share.
struct Picture {
  std::string name;
  Vec2 size, origin{0.5, 0.5};
  Insets slices;
  /// A picture of a bundle, or one made at run time, has the first alone.
  Rendition standard, fine;
  /// The game has asked for it. Many drawings are only parts of others, and never need unpacking.
  bool wanted = false;

  /// The rendition that suits the screen.
  Rendition& Current();
};

}  // namespace ludrel
