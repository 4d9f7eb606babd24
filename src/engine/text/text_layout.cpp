/*
 * Turns marked-up UTF-8 into positioned letters. `Set` first strips tags and decodes characters,
 * then calls `BreakLines` at smaller and smaller font sizes until the result fits or the minimum
 * is reached. Positions and widths are fractions of the font size, so `BreakLines` measures
 * without knowing the size; only its width limit depends on it.
 */
#include "engine/text/text_layout.h"

#include <bit>
#include <charconv>

#include "platform/fonts.h"

namespace ludrel {
namespace {

constexpr std::string_view kOpenTag = "<color=#", kCloseTag = "</color>";
// The seven are six hexadecimal digits and the ">".
constexpr size_t kOpenTagLength = kOpenTag.size() + 7;

/// Takes a colour tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  if (text.starts_with(kCloseTag)) {
    color.reset();
    text.remove_prefix(kCloseTag.size());
    return true;
  }
  if (!text.starts_with(kOpenTag) || text.size() < kOpenTagLength || text[kOpenTagLength - 1] != '>') return false;
  uint32_t rgb = 0;
  std::from_chars(&text[kOpenTag.size()], &text[kOpenTagLength - 1], rgb, 16);
  color = Color::Hex(rgb);
  text.remove_prefix(kOpenTagLength);
  return true;
}

/// Takes one UTF-8 character off the front of the text; a broken one becomes a question mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length in bytes: none for ASCII, two to four for longer
  // characters. A single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  // Keeps the payload of the lead byte; for a length of 2 the mask is 0x1f.
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not taken, so the next call can read it as the start of a character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

/// Breaks the letters into lines at their line breaks, and at spaces to stay within `maxWidth` font sizes.
void BreakLines(TextLayout& layout, Typeface& typeface, float maxWidth) {
  auto& letters = layout.letters;
  layout.lines.clear();
  for (size_t begin = 0; begin <= letters.size();) {
    TextLayout::Line line{begin, begin, 0};
    float x = 0;
    for (size_t i = begin;; ++i) {
      const bool lineEnds = i == letters.size() || letters[i].character == '\n';
      if (lineEnds || letters[i].character == ' ') {
        // Too wide: `line` still ends at the previous space, and the letters after it are placed
        // anew on the next line. A first word that is too wide by itself stays whole.
        if (x > maxWidth && line.end > begin) break;
        line = {begin, i, x};
        if (lineEnds) break;
      }
      letters[i].x = x;
      x += typeface.Advance(letters[i].character, i + 1 < letters.size() ? letters[i + 1].character : 0);
    }
    layout.lines.push_back(line);
    // Skips the space or line break at which the line ended.
    begin = line.end + 1;
  }
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
  letters.clear();
  lines.clear();
  size = {};
  fits = true;
  fontSize = style.size;
  if (!style.font) return;
  Typeface& typeface = *style.font.typeface();
  for (std::optional<Color> color; !text.empty();) {
    if (TakeTag(text, color)) continue;
    const char32_t character = TakeCharacter(text);
    // A line break is kept even if the font has no glyph for it, as `BreakLines` needs it.
    letters.push_back({character == '\n' || typeface.Has(character) ? character : U'?', 0, color});
  }
  if (letters.empty()) return;

  // Steps down by one and stops exactly at the minimum: from 20.5 with a minimum of 19 it tries
  // 20.5, 19.5 and 19.
  for (;; fontSize = std::max(fontSize - 1, style.minSize)) {
    BreakLines(*this, typeface, style.wrap ? style.box.x / fontSize : std::numeric_limits<float>::max());
    // The first line counts as 1 and each further one adds the line distance: three lines at size
    // 10 are 33.6 high.
    size = Vec2(std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * kLineHeight) * fontSize;
    fits = size.x <= style.box.x + 0.5f && size.y <= style.box.y + 0.5f;
    if (fits || fontSize <= style.minSize) return;
  }
}

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  for (std::optional<Color> color; !text.empty();) {
    if (TakeTag(text, color)) continue;
    // Copying single bytes is enough, since a "<" never occurs inside a longer UTF-8 character.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace ludrel
