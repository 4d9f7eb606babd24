#pragma once

#include "platform/image_codec.h"

namespace ludrel {

/// Pictures read and written by the stb library.
class StbCodec : public ImageCodec {
 public:
  std::optional<Bitmap> Decode(std::string_view file, int maxSide) const override;
  std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace ludrel
