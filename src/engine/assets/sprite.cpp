/*
 * Turns picture files and bitmaps into premultiplied pixels, and describes sprites as regions of a
 * shared picture. Empty pixels mean "not unpacked yet": `Pixels` then reads the file and hands the
 * result to `Take`, which stores something even on failure. Copies and cuts of a sprite share one
 * `Picture`, so its pixels are unpacked once for all of them.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/picture.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "platform/asset_files.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

constexpr int kLargestPicture = 8192;

Bitmap Premultiplied(Bitmap bitmap) {
  for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    uint8_t* pixel = &bitmap.rgba[i];
    if (pixel[3] == 255) continue;
    // Adding 127 rounds to the nearest value: colour 50 at alpha 100 gives 5127 / 255 = 20, where
    // plain division would give 19.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Rendition::Unpack(const ImageCodec& codec, std::string_view file) {
  auto decoded = codec.Decode(file, kLargestPicture);
  if (decoded) return Premultiplied(std::move(*decoded));
  return std::nullopt;
}

const Bitmap& Rendition::Pixels() {
  if (!pixels.rgba.empty()) return pixels;
  const auto file = Host().assets->Read(path);
  return Take(file ? Unpack(*Host().images, *file) : std::nullopt);
}

const Bitmap& Rendition::Take(std::optional<Bitmap> unpacked) {
  if (!unpacked) LogMissing("picture file", path);
  // The single pixel makes the rendition non-empty, so a bad file is read and logged once, not at
  // every draw.
  return pixels = unpacked ? std::move(*unpacked) : Bitmap(1, 1);
}

Rendition& Picture::Current() {
  const bool largeScreen = std::max(Screen::Width(), Screen::Height()) > Screen::kFineArtAbove;
  return largeScreen && !fine.path.empty() ? fine : standard;
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  auto picture = std::make_shared<Picture>();
  // Must come before the next line, which moves the bitmap away.
  picture->size = {bitmap.width, bitmap.height};
  picture->standard.pixels = Premultiplied(std::move(bitmap));
  return Sprite(std::move(picture));
}

Sprite Sprite::Solid() {
  static const Sprite solid = [] {
    Bitmap white(1, 1);
    white.rgba.assign(4, 255);
    return FromBitmap(std::move(white));
  }();
  return solid;
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return picture_ ? picture_->name : none;
}

Vec2 Sprite::Size() const { return picture_ ? picture_->size * region_.Size() : Vec2(); }

// The origin and the insets describe the whole drawing, so a cut part gets its centre and no
// insets instead.
Vec2 Sprite::Origin() const { return picture_ && region_ == Sprite().region_ ? picture_->origin : Vec2(0.5, 0.5); }

Insets Sprite::Slices() const { return picture_ && region_ == Sprite().region_ ? picture_->slices : Insets(); }

Sprite Sprite::Cut(const Rect& area) const {
  if (!picture_) return {};
  const Vec2 perPixel{1 / picture_->size.x, 1 / picture_->size.y};
  Sprite part = *this;
  // Offsets start from this sprite's own region, so a part can be cut again. In a picture 200
  // wide, cutting 20 to 60 from the right half gives 0.5 + 0.1 to 0.5 + 0.3, or 0.6 to 0.8.
  part.region_ = {region_.min + area.min * perPixel, region_.min + area.max * perPixel};
  return part;
}

}  // namespace ludrel
