/// One collected piece of a plant kind's drawing. Pieces of one level and platinum tier form a square set.
#pragma once

#include <cstdint>
#include <string>

#include "data/enums.h"

namespace ludrel {

struct Drawing {
  /// The piece that the next box holds; it is not stored yet. `allNew` has no effect.
  static Drawing Generate(bool allNew);
  static int GetPuzzleWidth(AdditionalBonusLevel level);
  static int GetPuzzlePositionCount(AdditionalBonusLevel level);

  int PuzzleWidth() const;
  int PuzzlePositionCount() const;
  /// The income that a complete set of this piece's level adds.
  float PercentBonus() const;

  bool operator==(const Drawing&) const = default;

  std::string IncomeMakerType;
  int Position = 0;  ///< Row by row from the top left.
  AdditionalBonusLevel Level = AdditionalBonusLevel::None;
  int64_t PlatinumLevel = 0;
};

}  // namespace ludrel
