#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "features/drawings/drawing.h"

namespace ludrel {

/// The pieces of the highest level that a plot type has reached, with all Platinum tiers together.
struct TopRun {
  explicit TopRun(const std::string& type);

  int Count() const { return static_cast<int>(pieces.size()); }
  int SetSize() const { return Drawing::GetPuzzlePositionCount(level); }
  AdditionalBonusLevel LevelBelow() const;
  /// The level that a cell shows: the run's where it has the piece, else the one below.
  AdditionalBonusLevel LevelAt(int position) const;

  AdditionalBonusLevel level = AdditionalBonusLevel::Locked;
  std::vector<Drawing> pieces;
};

/// The cells of a card, as a 2x2 and a 3x3 grid of which one is shown. Each cell is a slice of the plant's picture over
/// a slice of a level's back.
struct CardGrids {
  /// Fills the image lists from the children of their parents.
  void CollectCells();
  /// Shows everything that the player has of a plot type.
  void DrawCard(const std::string& type, const TopRun& run);
  /// Shows one piece alone.
  void DrawPiece(const Drawing& piece);

  Ref<Node> Images4Parent;
  Ref<Node> Images9Parent;
  Ref<Node> BackImages4Parent;
  Ref<Node> BackImages9Parent;
  Ref<Node> Grid2;
  Ref<Node> Grid3;
  /// The cutting lines, shown while a set is incomplete.
  Ref<Node> Grid2Back;
  Ref<Node> Grid3Back;
  std::vector<Ref<Image>> Images4;
  std::vector<Ref<Image>> Images9;
  std::vector<Ref<Image>> BackImages4;
  std::vector<Ref<Image>> BackImages9;
  /// Cover the quarters of a plant that are still undiscovered.
  std::vector<Ref<Image>> Hiders;

  Ref<Image> Picture(int width, int position) const { return (width == 2 ? Images4 : Images9).at(position); }
  Ref<Image> Back(int width, int position) const { return (width == 2 ? BackImages4 : BackImages9).at(position); }

 private:
  void ShowGrid(int width, bool withLines);
  void DrawCell(const std::string& type, int width, int position, AdditionalBonusLevel level);
};

}  // namespace ludrel
