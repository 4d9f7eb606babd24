/*
 * Builds the grids of images that make up a drawing's card, in four or nine cells with a layer of
 * back images behind each. One helper places the cells, and its spacing decides whether they form
 * a whole card or lie on top of one another as a single piece. The images start without a picture,
 * and the references in CardGrids let other code fill them. A card in the collection adds its
 * button, level badge and captions on top.
 */
#include "scenes/rewards/cards.h"

#include "features/drawings/card_controller.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

/// Empty images, row by row, `pitch` apart.
Node& AddCells(Node& parent, int width, float side, float pitch) {
  Node& cells = Group(parent, "Cells");
  // Centres the grid on the parent: three columns stand at -1, 0 and 1 times the pitch, two at
  // -0.5 and 0.5. Cell 5 of a 3x3 grid is row 1, column 2.
  const float middle = (width - 1) / 2.f;
  for (int cell = 0; cell < width * width; ++cell) {
    const int row = cell / width;
    Icon(cells, "", Vec2(cell % width - middle, row - middle) * pitch, side);
  }
  return cells;
}

/// A grid's cells are `side2` or `side3` wide, and lie side by side when `spread` is 1.
void AddGrids(Node& parent, CardGrids& grids, float side2, float side3, float spread) {
  grids.Grid2 = Group(parent, "Grid2");
  grids.BackImages4Parent = AddCells(*grids.Grid2, 2, side2, side2 * spread);
  grids.Images4Parent = AddCells(*grids.Grid2, 2, side2, side2 * spread);
  grids.Grid3 = Group(parent, "Grid3");
  grids.BackImages9Parent = AddCells(*grids.Grid3, 3, side3, side3 * spread);
  grids.Images9Parent = AddCells(*grids.Grid3, 3, side3, side3 * spread);
}

// Shifted down by 4, the border leaves 12 px around the piece at the sides and top, and 20 px
// below it.
Node& AddPieceBorder(Node& parent, float side) {
  return Panel(parent, "ui/card", {0, 4}, {side + 24, side + 32}).node();
}

}  // namespace

void AddCardGrids(Node& parent, CardGrids& grids, float side) {
  Icon(parent, "rewards/card-plate", {}, side);
  AddGrids(parent, grids, side / 2, side / 3, 1);
  // Four covers, each a quarter of the card, lie over the card whichever of the two grids is in
  // use.
  for (const Node* cell : AddCells(parent, 2, side / 2, side / 2).Children()) {
    grids.Hiders.emplace_back(cell->Get<Image>())->sprite = Sprite::Load("rewards/hider");
  }
  grids.Grid2Back = Icon(parent, "rewards/cuts-2", {}, side).node();
  grids.Grid3Back = Icon(parent, "rewards/cuts-3", {}, side).node();
}

void AddPieceGrids(Node& parent, CardGrids& grids, float side) {
  grids.Grid2Back = AddPieceBorder(parent, side);
  grids.Grid3Back = AddPieceBorder(parent, side);
  // A spread of 0 makes the pitch 0, so every cell sits in the middle at full size.
  AddGrids(parent, grids, side, side, 0);
}

void BuildPuzzleCard(Node& node) {
  constexpr float kSide = 132;
  // The place follows from the sibling index, so the node must already be in its final position
  // among its siblings. Cards fill a column before the next: index 4 is column 1, row 1, centred
  // at (228, 207).
  const int index = node.SiblingIndex();
  const int column = index / kCardRows;
  node.Sized(kSide, kSide).At(Vec2(column + 0.5f, index % kCardRows + 0.5f) * kCardPitch);
  CardController& card = node.Add<CardController>();
  card.InfoButton = node.Add<Button>(Action(card, &CardController::OnClick));
  AddCardGrids(node, card, kSide);

  card.PlatinumLevelImage = Icon(node, "ui/round-violet", {46, -45}, 42).node();
  card.PlatinumLevelText = Label(*card.PlatinumLevelImage, "", Outlined(20), {0, -3}, {34, 28});
  card.IM_Name = Label(node, "", {21, kWhite, 3}, {0, 20}, {kSide - 4, 30});
  card.IM_Level = Label(node, "", {19, kGold, 3}, {0, 44}, {kSide - 4, 26});
  card.IM_Name->SetEnabled(false);
  card.IM_Level->SetEnabled(false);
}

}  // namespace ludrel
