/// The cell grids of a drawing's card, shared by the collection and the reveal.
#pragma once

#include "features/drawings/card_grids.h"

namespace ludrel {

/// The collection shows a plant's three grades above one another, and the plants side by side.
inline constexpr int kCardRows = 3;
inline constexpr Vec2 kCardPitch{152, 138};  // Wide enough to cut a column off, which shows that there is more.

/// A whole card of the given side, about the parent's pivot.
void AddCardGrids(Node& parent, CardGrids& grids, float side);
/// The same cells stacked in one place, to show a single piece of the given side.
void AddPieceGrids(Node& parent, CardGrids& grids, float side);
/// The template of a card in the collection.
void BuildPuzzleCard(Node& node);

}  // namespace ludrel
