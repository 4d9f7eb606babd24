/*
 * Picks the piece that the next box will hold from the lists already stored for each plot type. It
 * takes a random gap from the first type for which MissingPositions reports one; when no type has
 * any, it opens a new set for the type with the fewest pieces. The order of a list matters,
 * because its last entry names the set being filled. Nothing is written back here.
 */
#include "features/drawings/drawing.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

#include "core/player_data.h"
#include "engine/engine.h"

namespace ludrel {
namespace {

bool InSameSet(const Drawing& a, const Drawing& b) { return a.Level == b.Level && a.PlatinumLevel == b.PlatinumLevel; }

/// The positions that a list's last set still lacks, in rising order.
std::vector<int> MissingPositions(const std::vector<Drawing>& pieces) {
  if (pieces.empty()) return {};
  const Drawing& last = pieces.back();
  const size_t setSize = last.PuzzlePositionCount();
  if (pieces.size() < setSize || InSameSet(pieces[pieces.size() - setSize], last)) return {};

  // Starts from every position and strikes out those held. After four Unlocked pieces, Bronze
  // pieces at 3 and 0 leave {1, 2}.
  std::vector<int> missing(setSize);
  std::iota(missing.begin(), missing.end(), 0);
  // The walk stops at the first piece of another set, so the pieces of one set must lie together
  // at the end of the list.
  for (auto piece = pieces.rbegin(); piece != pieces.rend() && InSameSet(*piece, last); ++piece) {
    std::erase(missing, piece->Position);
  }
  return missing;
}

Drawing FirstOfNextSet(const std::string& type, const std::vector<Drawing>& pieces) {
  auto level = AdditionalBonusLevel::Locked;
  int64_t tier = 0;
  for (const Drawing& piece : pieces) {
    // Level decides first and the tier only breaks ties.
    if (std::tie(piece.Level, piece.PlatinumLevel) > std::tie(level, tier)) {
      level = piece.Level;
      tier = piece.PlatinumLevel;
    }
  }
  // No level follows Platinum, so only the tier grows: Platinum 2 leads to Platinum 3.
  if (level == AdditionalBonusLevel::Platinum) {
    ++tier;
  } else {
    level = static_cast<AdditionalBonusLevel>(static_cast<int>(level) + 1);
  }
  return {type, Random::Range(0, Drawing::GetPuzzlePositionCount(level)), level, tier};
}

}  // namespace

int Drawing::GetPuzzleWidth(AdditionalBonusLevel level) {
  return level >= AdditionalBonusLevel::Silver && level <= AdditionalBonusLevel::Platinum ? 3 : 2;
}

int Drawing::GetPuzzlePositionCount(AdditionalBonusLevel level) {
  return GetPuzzleWidth(level) * GetPuzzleWidth(level);
}

int Drawing::PuzzleWidth() const { return GetPuzzleWidth(Level); }

int Drawing::PuzzlePositionCount() const { return GetPuzzlePositionCount(Level); }

float Drawing::PercentBonus() const {
  switch (Level) {
    case AdditionalBonusLevel::Bronze:
      return 100;
    case AdditionalBonusLevel::Silver:
      return 300;
    case AdditionalBonusLevel::Gold:
      return 600;
    case AdditionalBonusLevel::Platinum:
      // Tier 0 gives 1000 and tier 3 gives 1300.
      return 1000 + 100 * static_cast<float>(PlatinumLevel);
    default:
      return 0;
  }
}

Drawing Drawing::Generate(bool) {
  const auto& collection = PlayerData::Instance()->GainedDrawings;
  for (const auto& [type, pieces] : collection) {
    const std::vector<int> missing = MissingPositions(pieces);
    if (missing.empty()) continue;
    const int position = missing[Random::Range(0, static_cast<int>(missing.size()))];
    return {type, position, pieces.back().Level, pieces.back().PlatinumLevel};
  }
  // Needs at least one type in the collection, since the result is dereferenced. On a tie the
  // first type wins.
  const auto fewest = std::min_element(collection.begin(), collection.end(),
                                       [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
  return FirstOfNextSet(fewest->first, fewest->second);
}

}  // namespace ludrel
