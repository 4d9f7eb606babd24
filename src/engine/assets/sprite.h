#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace ludrel {

struct Bitmap;
struct Picture;

/// How far in from each edge a nine-sliced picture starts to stretch.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Any() const { return left + top + right + bottom > 0; }
};

/// A picture or a part of one; cheap to copy, and false when empty. Its pixels are read only when it is first drawn.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

  /// The picture made from "assets/art/<name>.svg". Empty, and logged as missing, when there is none.
  static Sprite Load(std::string_view name);
  static bool Exists(std::string_view name);
  /// A picture made at run time, one pixel to the design pixel.
  static Sprite FromBitmap(Bitmap bitmap);
  /// Plain white, to be tinted.
  static Sprite Solid();

  explicit operator bool() const { return picture_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  /// In design pixels.
  Vec2 Size() const;
  /// Where the drawing's origin lies, as fractions of its size.
  Vec2 Origin() const;
  Insets Slices() const;
  /// The part within `area`, given in design pixels from the top left.
  Sprite Cut(const Rect& area) const;

  Picture* picture() const { return picture_.get(); }
  /// The part of the picture that it shows, as fractions.
  const Rect& region() const { return region_; }

 private:
  std::shared_ptr<Picture> picture_;
  Rect region_{{0, 0}, {1, 1}};
};

}  // namespace ludrel
