/*
 * Opens typefaces by name on first request and keeps them in a static map, so that a `Font` is
 * only a pointer into it.
 */
#include "engine/text/font.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/fonts.h"
#include "platform/platform.h"

namespace ludrel {

Font Font::Load(std::string_view name) {
  static std::map<std::string, std::unique_ptr<Typeface>, std::less<>> typefaces;
  auto found = typefaces.find(name);
  if (found == typefaces.end()) {
    auto file = Assets::ReadText(fmt::format("fonts/{}.otf", name));
    // A failure is stored as null, so a missing font is looked for and logged once, not at each
    // request.
    found = typefaces.emplace(name, file ? Host().fonts->Open(std::move(*file)) : nullptr).first;
    if (!found->second) LogMissing("font", name);
  }
  Font font;
  font.typeface_ = found->second.get();
  return font;
}

Font Font::Default() {
  static const Font font = Load(Assets::Setting("font"));
  return font;
}

}  // namespace ludrel
