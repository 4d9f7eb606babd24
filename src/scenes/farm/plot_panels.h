/// The panels under a plant. All have one shape: a dial on the left, a board beside it and a tag on its corner.
#pragma once

#include <string_view>

#include "scenes/kit/kit.h"

namespace ludrel {

// From the panel's centre.
inline constexpr Vec2 kDialPlace{-58, 0};
inline constexpr Vec2 kBoardPlace{15, 0};

/// The small line at the top of a board.
Text& BoardCaption(Node& panel, std::string_view text);

/// Adds the panels of the Collect, Build, Eco and friends modes, all hidden, beside the plant's `figure`.
void BuildPlotPanels(Node& plant, Node& figure);

}  // namespace ludrel
