/*
 * Serves single cells of card pictures, cutting a picture the first time it is asked for at a
 * given grid size. All its cells are then kept for the life of the program.
 */
#include "features/drawings/runtime_texture_slicer.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "shell/quality_manager.h"

namespace ludrel {
namespace {

std::vector<Sprite> CutIntoCells(const Sprite& texture, int gridSize) {
  std::vector<Sprite> cells;
  if (!texture) return cells;
  // Rounded down to whole pixels: a 100 pixel side in three gives 33, and the last pixel is left
  // out.
  const Vec2 size{std::floor(texture.Size().x / gridSize), std::floor(texture.Size().y / gridSize)};
  for (int cell = 0; cell < gridSize * gridSize; ++cell) {
    // Column, then row: cell 5 of a 3x3 grid is column 2, row 1.
    const Vec2 corner = size * Vec2(cell % gridSize, cell / gridSize);
    cells.push_back(texture.Cut({corner, corner + size}));
  }
  return cells;
}

}  // namespace

Sprite RuntimeTextureSlicer::SliceTexture(const std::string& textureId, int gridSize, int position) {
  static std::map<std::pair<std::string, int>, std::vector<Sprite>> textureCache;
  std::vector<Sprite>& cells = textureCache[{textureId, gridSize}];
  // A picture that was not available leaves the list empty, so the next call tries again.
  if (cells.empty()) cells = CutIntoCells(QualityManager::GetCard(textureId), gridSize);
  return position >= 0 && position < std::ssize(cells) ? cells[position] : Sprite();
}

}  // namespace ludrel
