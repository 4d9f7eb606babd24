// What the collected pieces amount to, and the areas that open the hunt for them.
#include <algorithm>
#include <map>

#include "core/player_data.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"

namespace ludrel {
namespace {

/// One piece of each of the kind's complete sets.
std::vector<const Drawing*> CompleteSets(const PlayerData& player, const std::string& type) {
  const auto entry = player.GainedDrawings.find(type);
  if (entry == player.GainedDrawings.end()) return {};
  // Groups the pieces by level and platinum tier, keeping the first piece of each group and a
  // count. The map is ordered, so sets come out from the lowest level up.
  std::map<std::pair<AdditionalBonusLevel, int64_t>, std::pair<const Drawing*, int>> sets;
  for (const Drawing& piece : entry->second) {
    ++sets.try_emplace({piece.Level, piece.PlatinumLevel}, &piece, 0).first->second.second;
  }
  std::vector<const Drawing*> complete;
  for (const auto& [level, set] : sets) {
    // Counts pieces, not distinct positions, so it relies on the list holding each position once
    // per set. The starting pieces from `LockedDrawing` also form a complete set, at level Locked.
    // The pointers lead into the player's own list and last until it changes.
    if (set.second == set.first->PuzzlePositionCount()) complete.push_back(set.first);
  }
  return complete;
}

bool HasCompleteSet(const PlayerData& player, const std::string& type, AdditionalBonusLevel level, int64_t tier) {
  return std::ranges::any_of(CompleteSets(player, type),
                             [&](const Drawing* set) { return set->Level == level && set->PlatinumLevel == tier; });
}

void ReportIfEmpty(const std::string& type) {
  if (type.empty()) Log("Income maker status can't be retrieved: argument is null or empty");
}

}  // namespace

float PlayerData::GetDrawingBonusMultiplier(const std::string& incomeMakerType) const {
  float best = 0;
  // Only the best set counts: sets worth 10 and 25 percent give 1.25, and no complete set gives 1.
  for (const Drawing* set : CompleteSets(*this, incomeMakerType)) best = std::max(best, set->PercentBonus());
  return best / 100 + 1;
}

bool PlayerData::GetIncomeMakerPuzzleStatus(const std::string& incomeMakerType) const {
  ReportIfEmpty(incomeMakerType);
  return HasCompleteSet(*this, incomeMakerType, AdditionalBonusLevel::Unlocked, 0);
}

AdditionalBonusLevel PlayerData::GetIncomeMakerPuzzleLevel(const std::string& incomeMakerType) const {
  ReportIfEmpty(incomeMakerType);
  // Also the answer when no set is complete.
  AdditionalBonusLevel best = AdditionalBonusLevel::Locked;
  for (const Drawing* set : CompleteSets(*this, incomeMakerType)) {
    // Platinum sets of a higher tier are passed over; the rest compare by the order of the enum.
    if (set->PlatinumLevel == 0) best = std::max(best, set->Level);
  }
  return best;
}

bool PlayerData::GetIncomeMakerActualStatus(const std::string& incomeMakerType) const {
  // A finished first drawing opens the kind, and so does an initial status in the database, which
  // is not asked about an empty name.
  return GetIncomeMakerPuzzleStatus(incomeMakerType) ||
         (!incomeMakerType.empty() && DbManager::GetIncomeMakerInitialStatus(incomeMakerType));
}

int PlayerData::GetUnlockedIncomeMakersCount(AdditionalBonusLevel lvl, int64_t platinumLevel) const {
  // Matches the exact level and tier, so a kind is counted for Silver only if its Silver set is
  // complete, whatever else it has.
  return std::ranges::count_if(
      GainedDrawings, [&](const auto& entry) { return HasCompleteSet(*this, entry.first, lvl, platinumLevel); });
}

bool PlayerData::UnlockedDrawingArea() const {
  // Checks each area by number, so the order of the unlocked areas and repeats among them make no
  // difference.
  for (int area = 1; area <= FarmSettings::MaxArea; ++area) {
    if (std::ranges::count(UnlockedAreas, area) == 0) return false;
  }
  return true;
}

// Compares only the number of entries, which relies on each area being listed once.
bool PlayerData::OpenedAllAreas() const { return UnlockedAreas.size() == FarmSettings::MaxArea; }

}  // namespace ludrel
