/*
 * Works out how far a plot type's collection has come and paints it into a grid two or three cells
 * wide. TopRun holds the pieces of the highest level found. DrawCard paints a whole card from it,
 * while DrawPiece shows one piece in an otherwise clear grid. Both choose the grid first and leave
 * the single cell to DrawCell, which sets a picture slice and its back.
 */
#include "features/drawings/card_grids.h"

#include <algorithm>

#include "core/player_data.h"
#include "engine/engine.h"
#include "features/drawings/drawing_manager.h"
#include "features/drawings/runtime_texture_slicer.h"

namespace ludrel {
namespace {

/// A type that an older save does not know has none.
const std::vector<Drawing>& PiecesOf(const std::string& type) {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::vector<Drawing> kNone;
  const auto& collection = PlayerData::Instance()->GainedDrawings;
  const auto found = collection.find(type);
  return found == collection.end() ? kNone : found->second;
}

std::vector<Ref<Image>> ImagesUnder(const Node& parent) {
  std::vector<Ref<Image>> images;
  // The order of the children sets the positions, so the cells must stand in reading order in the
  // scene.
  for (const Node* child : parent.Children()) images.push_back(child->Get<Image>());
  return images;
}

void Paint(Image& image, const Sprite& sprite, Color color) {
  image.sprite = sprite;
  image.color = color;
}

}  // namespace

TopRun::TopRun(const std::string& type) {
  const std::vector<Drawing>& all = PiecesOf(type);
  // The highest level must be known before the copy, which filters by it. Copying keeps the order
  // of the collection, on which the count of Platinum tiers depends. Without pieces the level
  // keeps its initial value.
  for (const Drawing& piece : all) level = std::max(level, piece.Level);
  std::ranges::copy_if(all, std::back_inserter(pieces), [this](const Drawing& piece) { return piece.Level == level; });
}

AdditionalBonusLevel TopRun::LevelBelow() const {
  // Steps down by the enumerator's number, so the order of the levels in the enum matters; Locked
  // is the floor.
  return std::max(AdditionalBonusLevel::Locked, static_cast<AdditionalBonusLevel>(static_cast<int>(level) - 1));
}

AdditionalBonusLevel TopRun::LevelAt(int position) const {
  // With pieces at positions 0 and 2 only, position 1 still shows the level below.
  return std::ranges::find(pieces, position, &Drawing::Position) != pieces.end() ? level : LevelBelow();
}

void CardGrids::CollectCells() {
  Images4 = ImagesUnder(*Images4Parent);
  Images9 = ImagesUnder(*Images9Parent);
  BackImages4 = ImagesUnder(*BackImages4Parent);
  BackImages9 = ImagesUnder(*BackImages9Parent);
}

void CardGrids::DrawCard(const std::string& type, const TopRun& run) {
  for (int position = 0; position < std::ssize(Hiders); ++position) {
    // Searches the whole collection and not the run, which has dropped the Unlocked pieces once a
    // higher level is reached.
    Hiders[position]->SetEnabled(std::ranges::none_of(PiecesOf(type), [position](const Drawing& piece) {
      return piece.Level == AdditionalBonusLevel::Unlocked && piece.Position == position;
    }));
  }
  const int width = Drawing::GetPuzzleWidth(run.level);
  // The count can exceed a set: 18 pieces in sets of 9 also ask for the lines, and for Platinum
  // the card controller then decides by the remainder.
  ShowGrid(width, run.Count() != run.SetSize() || run.level == AdditionalBonusLevel::Locked);
  for (int position = 0; position < run.SetSize(); ++position) DrawCell(type, width, position, run.LevelAt(position));
}

void CardGrids::DrawPiece(const Drawing& piece) {
  const int width = piece.PuzzleWidth();
  ShowGrid(width, true);
  // Clears what an earlier piece may have left in the other cells.
  for (int position = 0; position < piece.PuzzlePositionCount(); ++position) {
    Paint(*Picture(width, position), {}, Color::Clear());
    Paint(*Back(width, position), {}, Color::Clear());
  }
  DrawCell(piece.IncomeMakerType, width, piece.Position, piece.Level);
}

void CardGrids::ShowGrid(int width, bool withLines) {
  Grid2->SetActive(width == 2);
  Grid3->SetActive(width == 3);
  Grid2Back->SetActive(width == 2 && withLines);
  Grid3Back->SetActive(width == 3 && withLines);
}

void CardGrids::DrawCell(const std::string& type, int width, int position, AdditionalBonusLevel level) {
  const Sprite picture = RuntimeTextureSlicer::SliceTexture(type, width, position);
  if (level == AdditionalBonusLevel::Locked) {
    Paint(*Picture(width, position), picture, DrawingManager::GetColor(level));
    // A locked cell has no back, and one painted earlier must not remain.
    Paint(*Back(width, position), {}, Color::Clear());
    return;
  }
  const Sprite back = RuntimeTextureSlicer::SliceTexture(DrawingManager::GetBackName(level), width, position);
  Paint(*Picture(width, position), picture, Color::White());
  Paint(*Back(width, position), back, Color::White());
}

}  // namespace ludrel
