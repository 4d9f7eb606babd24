#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ludrel {

/// Pixels in rows from the top, four bytes each: red, green, blue, alpha.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}

  uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
  const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

/// Reads PNG and JPEG files and writes PNG.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;

  /// Nothing for a broken file, or for a picture wider or taller than `maxSide`, which is then never unpacked.
  virtual std::optional<Bitmap> Decode(std::string_view file, int maxSide) const = 0;
  virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace ludrel
