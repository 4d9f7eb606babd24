/*
 * Letters are rendered at a few fixed sizes and measured as fractions of that size, so one set
 * serves many text sizes. Get renders a letter on first use, and again once the atlas has been
 * cleared.
 */
#include "engine/render/glyphs.h"

#include <map>
#include <tuple>

#include "platform/fonts.h"

namespace ludrel {

Glyphs& Glyphs::For(Font font, float pixels, float outline) {
  // Small letters are rendered at up to twice their size, which keeps them sharp at any position between pixels.
  constexpr float kLadder[] = {16, 23, 32, 45, 64, 90, 128, 181, 256};
  const float wanted = std::min(2.05f * pixels, std::max(90.f, 1.42f * pixels));
  // Takes the largest step not above the wanted size: 20 pixels want 41 and get 32. The lower
  // bound of 16 keeps std::prev inside the array.
  const float size = *std::prev(std::ranges::upper_bound(kLadder, std::max(wanted, kLadder[0])));
  const float outlinePixels = std::round(outline * size * 2) / 2;

  static std::map<std::tuple<Typeface*, float, float>, Glyphs> sets;
  Glyphs& set = sets[{font.typeface(), size, outlinePixels}];
  set.font_ = font;
  set.size_ = size;
  set.outline_ = outlinePixels;
  return set;
}

const Glyphs::Glyph& Glyphs::Get(char32_t character) {
  Glyph& glyph = glyphs_[character];
  if (Atlas::Holds(glyph.slot)) return glyph;
  const GlyphBitmap bitmap = font_.typeface()->Render(character, size_, outline_);
  const Vec2 corner{bitmap.left, -bitmap.top}, extent{bitmap.pixels.width, bitmap.pixels.height};
  glyph.box = {corner / size_, (corner + extent) / size_};
  // An empty letter still gets one pixel, so that its slot counts as held and it is not rendered
  // on each call.
  glyph.slot = Atlas::Add(glyph.box.Empty() ? Bitmap(1, 1) : bitmap.pixels);
  return glyph;
}

}  // namespace ludrel
