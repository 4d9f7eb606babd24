#pragma once

#include "platform/fonts.h"

namespace ludrel {

/// Fonts drawn by FreeType and kerned by HarfBuzz.
class FreetypeFonts : public Fonts {
 public:
  std::unique_ptr<Typeface> Open(std::string file) override;
};

}  // namespace ludrel
