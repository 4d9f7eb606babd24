#pragma once

#include <string_view>

namespace ludrel {

class Typeface;

/// A typeface from "assets/fonts", kept for the life of the process. False when empty.
class Font {
 public:
  Font() = default;

  /// Empty, and logged as missing, when no font has that name.
  static Font Load(std::string_view name);
  /// What a text uses until it is given a font: the one named by "font" in the settings.
  static Font Default();

  explicit operator bool() const { return typeface_ != nullptr; }
  bool operator==(const Font&) const = default;
  Typeface* typeface() const { return typeface_; }

 private:
  Typeface* typeface_ = nullptr;
};

}  // namespace ludrel
