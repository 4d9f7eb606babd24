/*
 * Bitmaps up to a size limit get a border and a place on a shelf of a shared page, left to right;
 * larger ones get a texture each. Textures, shelves and the pixel count are shared state that is
 * dropped as a whole, since nothing is freed singly. Clearing also moves the generation on, so
 * slots handed out earlier fail Holds and their bitmaps have to be added again.
 */
#include "engine/render/atlas.h"

#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace ludrel {
namespace {

constexpr int kPageSide = 4096;
/// A bitmap with a longer side than this gets a texture to itself.
constexpr int kLargestPacked = 1280;
constexpr size_t kMostPixels = size_t{6} * kPageSide * kPageSide;

/// A strip across a page that holds bitmaps of about one height.
struct Shelf {
  TextureId page;
  int y, height, used;
};

std::vector<TextureId> textures;
std::vector<Shelf> shelves;
size_t pixelCount = 0;

TextureId NewTexture(int width, int height) {
  pixelCount += static_cast<size_t>(width) * height;
  return textures.emplace_back(Host().graphics->CreateTexture(width, height));
}

Shelf& ShelfFor(int width, int height) {
  const int step = height <= 128 ? 16 : 64;
  // Rounds up to a multiple of 16, or of 64 above 128, so that near heights share a shelf: 50
  // becomes 64, 130 becomes 192.
  const int shelfHeight = (height + step - 1) / step * step;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
  }
  // With no shelf yet, y is the page side, so the test below opens the first page. New shelves go
  // on the last page only, though older shelves still fill up.
  const int y = shelves.empty() ? kPageSide : shelves.back().y + shelves.back().height;
  if (y + shelfHeight > kPageSide) return shelves.emplace_back(NewTexture(kPageSide, kPageSide), 0, shelfHeight, 0);
  return shelves.emplace_back(Shelf{shelves.back().page, y, shelfHeight, 0});
}

/// Repeats the edge pixels once, so that filtering never reaches a neighbour on the page.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bordered.height; ++y) {
    const int from = std::clamp(y - 1, 0, bitmap.height - 1);
    std::memcpy(bordered.At(0, y), bitmap.At(0, from), 4);
    std::memcpy(bordered.At(1, y), bitmap.At(0, from), static_cast<size_t>(bitmap.width) * 4);
    std::memcpy(bordered.At(bitmap.width + 1, y), bitmap.At(bitmap.width - 1, from), 4);
  }
  return bordered;
}

}  // namespace

AtlasSlot Atlas::Add(const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) > kLargestPacked) {
    const TextureId texture = NewTexture(bitmap.width, bitmap.height);
    Host().graphics->Upload(texture, 0, 0, bitmap);
    return {texture, {{0, 0}, {1, 1}}, generation_};
  }
  const Bitmap bordered = WithBorder(bitmap);
  // This reference lasts only until the next call of ShelfFor, which may grow the vector.
  Shelf& shelf = ShelfFor(bordered.width, bordered.height);
  Host().graphics->Upload(shelf.page, shelf.used, shelf.y, bordered);
  // Steps inside the border: a bitmap 30 wide uses 32 pixels of the shelf, but its uv spans 30.
  const Vec2 corner{shelf.used + 1, shelf.y + 1};
  shelf.used += bordered.width;
  return {shelf.page, {corner / kPageSide, (corner + Vec2(bitmap.width, bitmap.height)) / kPageSide}, generation_};
}

void Atlas::Trim() {
  if (pixelCount > kMostPixels) Clear();
}

void Atlas::Clear() {
  for (const TextureId texture : textures) Host().graphics->DestroyTexture(texture);
  textures.clear();
  shelves.clear();
  pixelCount = 0;
  ++generation_;
}

}  // namespace ludrel
