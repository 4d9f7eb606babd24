#include "engine/render/painter.h"

#include <cmath>
#include <cstring>

#include "engine/assets/picture.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"

namespace ludrel {
namespace {

/// Linear filtering looks at two texels each way, so it stays smooth up to this many to a pixel.
constexpr float kMostTexelsPerPixel = 2.05f;

/// Each pixel of the half is the mean of a square of four, rounded; an odd last column or row is its own neighbour.
Bitmap Halved(const Bitmap& bitmap) {
  // Two neighbouring pixels are read as one word, and the sums of their channels kept in 16-bit lanes: the even
  // channels in one word, the odd in another. Adding the upper half of a word to its lower half adds the neighbours.
  constexpr uint64_t kLanes = 0x00FF00FF00FF00FF;
  constexpr uint64_t kRounding = 0x00020002;
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  const int pairs = bitmap.width / 2;
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* top = bitmap.At(0, 2 * y);
    const uint8_t* bottom = bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
    uint8_t* mean = half.At(0, y);
    for (int x = 0; x < pairs; ++x, top += 8, bottom += 8, mean += 4) {
      uint64_t above = 0, below = 0;
      std::memcpy(&above, top, 8);
      std::memcpy(&below, bottom, 8);
      uint64_t even = (above & kLanes) + (below & kLanes);
      uint64_t odd = (above >> 8 & kLanes) + (below >> 8 & kLanes);
      even += even >> 32;
      odd += odd >> 32;
      const auto channels = static_cast<uint32_t>((even + kRounding) >> 2 & kLanes) |
                            static_cast<uint32_t>((odd + kRounding) >> 2 & kLanes) << 8;
      std::memcpy(mean, &channels, 4);
    }
    if (bitmap.width % 2 == 0) continue;
    for (int i = 0; i < 4; ++i) mean[i] = static_cast<uint8_t>((2 * top[i] + 2 * bottom[i] + 2) / 4);
  }
  return half;
}

Bitmap Reduced(const Bitmap& bitmap, size_t halvings) {
  return halvings == 1 ? Halved(bitmap) : Halved(Reduced(bitmap, halvings - 1));
}

/// Whether the placement paints the whole screen opaquely, and so hides all that comes before it.
bool CoversScreen(const Placement& placement, const Rect& screen) {
  const Affine& toPixels = placement.toPixels;
  const Rect covered = toPixels.Bounds(placement.rect);
  return toPixels.x.y == 0 && toPixels.y.x == 0 && placement.alpha >= 1 && placement.clip == screen &&
         covered.Contains(screen.min) && covered.Contains(screen.max) && placement.graphic->Opaque();
}

PixelRect Rounded(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

const DrawList& Painter::PaintFrame() {
  static Painter painter;
  Atlas::Trim();
  painter.list_.vertices.clear();
  painter.list_.indices.clear();
  painter.list_.batches.clear();
  Placements::OfGraphics(painter.placements_);
  // What lies beneath a cover is neither unpacked nor drawn, such as the farm that is built under the loading screen.
  const Rect screen{{}, {Screen::Width(), Screen::Height()}};
  const auto& placements = painter.placements_;
  const auto cover = std::find_if(placements.rbegin(), placements.rend(),
                                  [&screen](const Placement& placement) { return CoversScreen(placement, screen); });
  for (auto placement = cover == placements.rend() ? placements.begin() : std::prev(cover.base());
       placement != placements.end(); ++placement) {
    if (placement->clip.Empty() || placement->graphic->color.a <= 0) continue;
    painter.placement_ = &*placement;
    painter.clip_ = Rounded(placement->clip);
    if (painter.Shows(placement->graphic->Reach(placement->rect))) placement->graphic->Draw(painter, placement->rect);
  }
  return painter.list_;
}

bool Painter::Shows(const std::optional<Rect>& area) const {
  return !area || !ToPixels().Bounds(*area).Intersect(placement_->clip).Empty();
}

void Painter::Use(const Sprite& sprite, float scale, bool additive) {
  Picture& picture = *sprite.picture();
  Rendition& rendition = picture.Current();
  const Bitmap& pixels = rendition.Pixels();
  float texelsPerPixel = pixels.width / (picture.size.x * scale * Magnification());
  size_t level = 0;
  for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < rendition.levels.size(); ++level) texelsPerPixel /= 2;

  AtlasSlot& slot = rendition.levels[level];
  if (!Atlas::Holds(slot)) slot = level == 0 ? Atlas::Add(pixels) : Atlas::Add(Reduced(pixels, level));
  Use({slot.texture, {slot.uv.At(sprite.region().min), slot.uv.At(sprite.region().max)}}, additive);
}

void Painter::Use(const AtlasSlot& slot, bool additive) {
  slot_ = slot;
  additive_ = additive;
}

Vertex Painter::MakeVertex(const Corner& corner) const {
  const float alpha = Clamp01(corner.color.a * placement_->alpha);
  const auto channel = [alpha](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * alpha * 255)); };
  const Vec2 pixel = ToPixels() * corner.position;
  const Vec2 uv = slot_.uv.At({Clamp01(corner.picture.x), Clamp01(corner.picture.y)});
  // With premultiplied colours, light that covers nothing is added.
  return {pixel.x,
          pixel.y,
          channel(corner.color.r),
          channel(corner.color.g),
          channel(corner.color.b),
          channel(additive_ ? 0 : 1),
          uv.x,
          uv.y};
}

void Painter::BeginFan(int count) {
  auto& batches = list_.batches;
  if (batches.empty() || batches.back().texture != slot_.texture || batches.back().clip != clip_) {
    batches.push_back(
        {slot_.texture, clip_, static_cast<int>(list_.vertices.size()), static_cast<int>(list_.indices.size()), 0, 0});
  }
  DrawList::Batch& batch = batches.back();
  for (int i = 1; i + 1 < count; ++i) {
    for (const int corner : {0, i, i + 1}) list_.indices.push_back(batch.vertexCount + corner);
  }
  batch.vertexCount += count;
  batch.indexCount += 3 * (count - 2);
}

void Painter::Quad(const Rect& rect, const Rect& picture, Color color) {
  if (rect.Empty()) return;
  BeginFan(4);
  const Vertex first = MakeVertex({rect.min, picture.min, color});
  const Vec2 across = ToPixels().x * rect.Size().x, down = ToPixels().y * rect.Size().y;
  const Vec2 last = slot_.uv.At({Clamp01(picture.max.x), Clamp01(picture.max.y)});
  const auto add = [&](Vec2 offset, float u, float v) {
    list_.vertices.push_back({first.x + offset.x, first.y + offset.y, first.r, first.g, first.b, first.a, u, v});
  };
  add({}, first.u, first.v);
  add(across, last.x, first.v);
  add(across + down, last.x, last.y);
  add(down, first.u, last.y);
}

void Painter::Fan(std::span<const Corner> corners) {
  if (corners.size() < 3) return;
  BeginFan(static_cast<int>(corners.size()));
  for (const Corner& corner : corners) list_.vertices.push_back(MakeVertex(corner));
}

}  // namespace ludrel
