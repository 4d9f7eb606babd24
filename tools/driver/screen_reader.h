#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace ludrel {

/// Something that a finger could press right now. Measures are in pixels from the top left.
struct ScreenTarget {
  std::string name;
  Rect rect;
  /// A point at which a press reaches it: the centre, unless that is covered.
  Vec2 point;
};

struct ScreenText {
  std::string text;
  Rect rect;
  bool fits;
};

/// The tutorial's finger.
struct ScreenFinger {
  Vec2 point;
  /// What a press there would reach; empty when nothing.
  std::string target;
};

/// From the back to the front. With a name, only the targets of that name.
std::vector<ScreenTarget> ReadTargets(std::string_view name = {});
std::vector<ScreenText> ReadTexts();
/// Nothing while it is out of sight or on its way out.
std::optional<ScreenFinger> ReadFinger();

}  // namespace ludrel
