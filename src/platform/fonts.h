#pragma once

#include <memory>
#include <string>

#include "platform/image_codec.h"

namespace ludrel {

/// A character's picture in premultiplied white, and where its top left lies from the pen on the baseline.
struct GlyphBitmap {
  Bitmap pixels;
  int left = 0, top = 0;
};

/// One typeface. Measures are fractions of the font size.
class Typeface {
 public:
  virtual ~Typeface() = default;

  virtual bool Has(char32_t character) const = 0;
  /// How far the pen moves from `character` to `next` (0 at the end of a line), kerning included.
  virtual float Advance(char32_t character, char32_t next) = 0;
  virtual float CapHeight() const = 0;
  /// The character at `size` pixels, grown by `outline` pixels on every side.
  virtual GlyphBitmap Render(char32_t character, float size, float outline) = 0;
};

/// Opens font files.
class Fonts {
 public:
  virtual ~Fonts() = default;

  /// Null when the bytes are not a font.
  virtual std::unique_ptr<Typeface> Open(std::string file) = 0;
};

}  // namespace ludrel
