#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
  /// Keeps what `Unpack` gave, as `Pixels` would.
  const Bitmap& Take(std::optional<Bitmap> unpacked);

  /// The premultiplied pixels of a picture's file, or nothing for a broken one. Safe on any thread.
  static std::optional<Bitmap> Unpack(const ImageCodec& codec, std::string_view file);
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
