/*
 * Opens a font from bytes in memory with two libraries: FreeType draws the glyphs and HarfBuzz
 * measures how far each one advances before the next. Advances and the cap height are fractions of
 * the em, so they hold for any size, while drawing takes a size in pixels. The face owns the bytes
 * that both libraries read.
 */
#include "host/system/freetype_fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cstring>
#include <unordered_map>

namespace ludrel {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 Fixed(float pixels) { return static_cast<FT_F26Dot6>(pixels * 64); }

// A 10x12 glyph becomes a 12x14 bitmap. Its left moves by -1 and its top by +1, so that the drawn
// pixels stay where they were. A glyph without pixels, such as a space, gives an empty result.
GlyphBitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
  // A clear pixel all round lets the edges be filtered like the rest.
  const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
  if (width == 0 || height == 0) return {};
  GlyphBitmap result{Bitmap(width + 2, height + 2), glyph.left - 1, glyph.top + 1};
  for (int y = 0; y < height; ++y) {
    // Rows are found by the pitch, as a row may take more bytes than it has pixels.
    const unsigned char* row = glyph.bitmap.buffer + static_cast<ptrdiff_t>(y) * glyph.bitmap.pitch;
    // The coverage goes into all four bytes of a pixel, so colour and alpha fade together.
    for (int x = 0; x < width; ++x) std::memset(result.pixels.At(x + 1, y + 1), row[x], 4);
  }
  return result;
}

// Neither library copies the font, so `file_` must stay unchanged for as long as the face lives.
// The stroker is created last of the FreeType objects, which lets `Valid` stand for all of them.
class FreetypeFace : public Typeface {
 public:
  explicit FreetypeFace(std::string file) : file_(std::move(file)) {
    if (FT_Init_FreeType(&library_) != 0) return;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
    if (FT_New_Memory_Face(library_, bytes, static_cast<FT_Long>(file_.size()), 0, &face_) != 0) return;
    FT_Stroker_New(library_, &stroker_);

    hb_blob_t* blob = hb_blob_create(file_.data(), file_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // A new font is scaled in font units, as `PerEm` expects. It keeps its own hold on the face,
    // and the face on the blob, so both can be let go here.
    shaper_ = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // Unscaled metrics are in font units: an H 1400 high in an em of 2000 gives 0.7.
    if (FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE) == 0) capHeight_ = PerEm(face_->glyph->metrics.horiBearingY);
  }
  FreetypeFace(const FreetypeFace&) = delete;
  FreetypeFace& operator=(const FreetypeFace&) = delete;
  ~FreetypeFace() override {
    // The stroker goes before the library it came from. Closing the library also closes its face,
    // which therefore needs no call of its own.
    hb_font_destroy(shaper_);
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  bool Valid() const { return stroker_ != nullptr; }
  bool Has(char32_t character) const override { return FT_Get_Char_Index(face_, character) != 0; }
  float CapHeight() const override { return capHeight_; }

  float Advance(char32_t character, char32_t next) override {
    // Both characters share one key, the first in the upper half: 'A' and 'V' give 0x4100000056.
    const auto [entry, isNew] = advances_.try_emplace(uint64_t{character} << 32 | next);
    if (isNew) entry->second = Shape(character, next);
    return entry->second;
  }

  GlyphBitmap Render(char32_t character, float size, float outline) override {
    // At 72 dots per inch a point is a pixel, so a size of 24 is passed as 1536. The width of 0
    // means the same as the height.
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face_, 0, Fixed(size), 72, 72) != 0 ||
        FT_Load_Char(face_, character, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face_->glyph, &glyph) != 0) {
      return {};
    }
    if (outline > 0) {
      FT_Stroker_Set(stroker_, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Replaces the glyph with a band that reaches `outline` pixels to either side of its edge,
      // and frees the old one.
      FT_Glyph_Stroke(&glyph, stroker_, 1);
    }
    // Success puts the bitmap in the place of the glyph and failure leaves the glyph alone, so the
    // one `FT_Done_Glyph` below fits both.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    GlyphBitmap bitmap = drawn ? ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap();
    FT_Done_Glyph(glyph);
    return bitmap;
  }

 private:
  float PerEm(long fontUnits) const { return static_cast<float>(fontUnits) / face_->units_per_EM; }

  // Shapes the character together with its follower, so that kerning shows in the first advance. A
  // `next` of 0 means that nothing follows. Ligatures are off because "fi" could otherwise merge
  // into one glyph, whose advance would cover both letters.
  float Shape(char32_t character, char32_t next) const {
    const uint32_t pair[] = {character, next};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair, next ? 2 : 1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_, buffer, &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float advance = count > 0 ? PerEm(positions[0].x_advance) : 0;
    hb_buffer_destroy(buffer);
    return advance;
  }

  std::string file_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  float capHeight_ = 0.7f;
  std::unordered_map<uint64_t, float> advances_;
};

}  // namespace

std::unique_ptr<Typeface> FreetypeFonts::Open(std::string file) {
  auto face = std::make_unique<FreetypeFace>(std::move(file));
  if (!face->Valid()) return nullptr;
  return face;
}

}  // namespace ludrel
