/*
 * Lays out a string and draws it, keeping the last layout until the text or its style changes.
 * Measuring and drawing share LinesIn, so they agree on the lines for equal boxes. FitWidth and
 * FitHeight also make the text its node's arranger, which writes the measured size back to the
 * node; this replaces an arranger set there before.
 */
#include "engine/ui/text.h"

#include "engine/render/glyphs.h"
#include "engine/render/painter.h"
#include "platform/fonts.h"

namespace ludrel {

Text::~Text() {
  if (node().arranger_ == this) node().arranger_ = nullptr;
}

void Text::SetText(std::string_view content) {
  if (content == content_) return;
  content_ = content;
  stale_ = true;
}

void Text::FitWidth(float maxWidth) {
  maxWidth_ = maxWidth;
  wrap = false;
  node().arranger_ = this;
}

void Text::FitHeight() {
  fitsHeight_ = true;
  node().arranger_ = this;
}

void Text::Arrange() {
  const Vec2 size =
      LinesIn(node().RectIn(node().anchorMin_ == node().anchorMax_ ? Rect() : node().ParentRect()).Size()).size;
  if (maxWidth_ > 0) node().size_.x = std::min(size.x + 2 * outline, maxWidth_);
  if (fitsHeight_) node().size_.y = size.y;
}

const TextLayout& Text::LinesIn(Vec2 box) {
  constexpr float kUnbounded = 1e6;
  // A fitted side ignores the node's present size, which is the result of the last fit; otherwise
  // the text could not grow again.
  if (maxWidth_ > 0) box.x = maxWidth_;
  if (fitsHeight_ || box.y <= 0) box.y = kUnbounded;
  if (box.x <= 0) box.x = kUnbounded;
  // A size of 30 may shrink to 21, and one of 16 to 14. At 12 the floor of 14 would exceed the
  // size itself, so the style takes the smaller of the two.
  const float smallest = minFontSize > 0 ? minFontSize : std::max(0.7f * fontSize, 14.f);
  const TextStyle style{font ? font : Font::Default(), fontSize, std::min(smallest, fontSize), box, wrap};
  // The flag is read first, so that it is cleared even if the style has changed too; otherwise the
  // next call would lay out the same text again.
  if (std::exchange(stale_, false) || style != laidOutStyle_) layout_.Set(content_, laidOutStyle_ = style);
  return layout_;
}

const TextLayout& Text::Lines() { return LinesIn(node().Size()); }

Rect Text::Extent() {
  const Vec2 size = Lines().size;
  const Vec2 corner = node().LocalRect().At(alignment) - size * alignment;
  return {corner, corner + size};
}

std::optional<Rect> Text::Reach(const Rect& rect) const {
  // An empty rectangle is laid out without bounds, so it says nothing about how far the text
  // extends.
  if (rect.Empty()) return std::nullopt;
  return rect.Grown(fontSize);
}

void Text::Draw(Painter& painter, const Rect& rect) {
  const TextLayout& layout = LinesIn(rect.Size());
  if (layout.letters.empty()) return;
  const Font face = laidOutStyle_.font;
  const float size = layout.fontSize;
  const Vec2 anchor = rect.At(alignment);
  // Capitals sit in the middle of their line.
  const float firstBaseline = anchor.y - layout.size.y * alignment.y + size * (1 + face.typeface()->CapHeight()) / 2;

  const auto drawLetters = [&](float grownBy, auto colorOf) {
    // The outline is passed as a share of the nominal size, 2 at 25 being 0.08, while the letters
    // use the size after shrinking.
    Glyphs& glyphs = Glyphs::For(face, size * painter.Magnification(), grownBy / fontSize);
    float baseline = firstBaseline;
    for (const TextLayout::Line& line : layout.lines) {
      const float left = anchor.x - line.width * size * alignment.x;
      for (size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Letter& letter = layout.letters[i];
        const Glyphs::Glyph& glyph = glyphs.Get(letter.character);
        const Vec2 pen{left + letter.x * size, baseline};
        painter.Use(glyph.slot);
        painter.Quad({pen + glyph.box.min * size, pen + glyph.box.max * size}, kWholePicture, colorOf(letter));
      }
      baseline += size * TextLayout::kLineHeight;
    }
  };
  // The outlines get a pass of their own before the letters, so that none covers a neighbouring
  // letter.
  if (outline > 0) drawLetters(outline, [&](const auto&) { return outlineColor.WithAlpha(outlineColor.a * color.a); });
  // A coloured part keeps its own colour but takes the alpha of the whole text, so that it fades
  // along.
  drawLetters(0, [&](const TextLayout::Letter& letter) { return letter.color.value_or(color).WithAlpha(color.a); });
}

}  // namespace ludrel
