/*
 * Decodes PNG and JPEG data into four-channel bitmaps and encodes bitmaps as PNG, all in memory.
 */
#include "host/system/stb_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

namespace ludrel {

std::optional<Bitmap> StbCodec::Decode(std::string_view file, int maxSide) const {
  // Only the leading signature bytes decide, so other formats that stb could read are refused.
  const bool knownFormat = file.starts_with("\x89PNG") || file.starts_with("\xff\xd8\xff");
  if (!knownFormat || file.size() > INT32_MAX) return std::nullopt;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int length = static_cast<int>(file.size());
  int width = 0, height = 0, channels = 0;
  // Reads just the header, so a picture with too long a side is turned down before memory is taken
  // for its pixels.
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels) || width > maxSide || height > maxSide) {
    return std::nullopt;
  }
  // The 4 makes stb expand each picture to RGBA; `channels` still reports what the file had.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes, length, &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) return std::nullopt;
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.rgba.data(), pixels.get(), bitmap.rgba.size());
  return bitmap;
}

std::string StbCodec::EncodePng(const Bitmap& bitmap) const {
  std::string file;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  // If encoding fails, nothing is appended and the result is an empty string.
  stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4);
  return file;
}

}  // namespace ludrel
