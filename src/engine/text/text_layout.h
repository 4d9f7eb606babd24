#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/font.h"

namespace ludrel {

/// What decides where a text's letters go.
struct TextStyle {
  Font font;
  float size = 0, minSize = 0;
  Vec2 box;
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines, at the largest allowed size that fits its box.
struct TextLayout {
  /// The distance between baselines, as a fraction of the font size.
  static constexpr float kLineHeight = 1.18f;

  struct Letter {
    char32_t character;
    /// From the start of its line, as a fraction of the font size.
    float x;
    std::optional<Color> color;
  };
  struct Line {
    size_t begin, end;
    /// As a fraction of the font size.
    float width;
  };

  std::vector<Letter> letters;
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size;
  /// False when it spills out of the box even at the smallest size.
  bool fits = true;

  void Set(std::string_view text, const TextStyle& style);
};

/// The text as it is read, without its colour tags.
std::string WithoutMarkup(std::string_view text);

}  // namespace ludrel
