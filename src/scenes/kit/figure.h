#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace ludrel {

class Node;

/// A drawing whose parts move as its file declares (see "Motion" in assets/art/README.md), with its origin on `at`.
/// A drawing that declares no motion is shown whole.
Node& Figure(Node& parent, std::string_view drawing, Vec2 at = {});

}  // namespace ludrel
