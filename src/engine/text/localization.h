#pragma once

#include <string>
#include <string_view>

namespace ludrel {

/// The texts of the current language: "assets/text/<language>.txt", the language being a setting. A term is a section
/// of that file, "/" and a key.
class Localization {
 public:
  /// Empty, and logged as missing, for an unknown term.
  static const std::string& Get(std::string_view term);
  static bool Has(std::string_view term);
};

}  // namespace ludrel
