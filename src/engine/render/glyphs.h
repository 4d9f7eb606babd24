#pragma once

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/text/font.h"

namespace ludrel {

/// The letters of one font at one resolution, put into the atlas as they are needed.
class Glyphs {
 public:
  struct Glyph {
    AtlasSlot slot;
    /// From the pen on the baseline, as fractions of the font size. Empty for a space.
    Rect box;
  };

  /// The set for text that is `pixels` high on the screen, grown by an outline of that fraction of its size. Near sizes
  /// share a set, so that a text that is being scaled makes few.
  static Glyphs& For(Font font, float pixels, float outline);

  const Glyph& Get(char32_t character);

 private:
  Font font_;
  float size_ = 0, outline_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace ludrel
