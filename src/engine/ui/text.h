#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace ludrel {

/// Draws UTF-8 text in its node's rectangle. It wraps when the rectangle has room for more lines, and shrinks when it
/// must. "<color=#rrggbb>...</color>" colours a part.
class Text : public Graphic, private Arranger {
 public:
  Text() = default;
  Text(std::string_view content, float size) : fontSize(size), content_(content) {}
  ~Text() override;

  Font font;
  float fontSize = 25;
  /// The size that it may shrink to; 0 stands for 70% of `fontSize`, but not below 14.
  float minFontSize = 0;
  /// Where the text sits in the rectangle, as fractions: `kCenter`, `kLeft`, `kTopLeft` and so on.
  Vec2 alignment = kCenter;
  bool wrap = true;
  /// How far the outline reaches beyond the letters.
  float outline = 0;
  Color outlineColor;

  const std::string& Content() const { return content_; }
  void SetText(std::string_view content);

  /// From now on the node is as wide as its one line, up to `maxWidth`. For texts in a row.
  void FitWidth(float maxWidth);
  /// From now on the node is as high as its wrapped lines. For texts in a column or a scroll view.
  void FitHeight();

  /// The lines as they are set in the node's present rectangle.
  const TextLayout& Lines();
  /// The rectangle around the lines, in the node's space.
  Rect Extent();
  void Draw(Painter& painter, const Rect& rect) override;
  std::optional<Rect> Reach(const Rect& rect) const override;

 private:
  void Arrange() override;
  const TextLayout& LinesIn(Vec2 box);

  std::string content_;
  float maxWidth_ = 0;
  bool fitsHeight_ = false;
  bool stale_ = true;
  TextStyle laidOutStyle_;
  TextLayout layout_;
};

}  // namespace ludrel
