/*
 * Answers the game's questions from the collections that the parser filled. Level lookups compare
 * experience with each level's start. Choosing an unlocked plot kind first narrows the kinds of an
 * area through PlayerData, then goes by position, drawing level or weighted chance. The kind maps
 * keep insertion order, so the order of table rows affects several results.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace ludrel {
namespace {

/// Experience below every start counts as the first level.
int LevelOnScale(const tsl::ordered_map<int, int>& starts, int xp) {
  if (starts.empty()) throw std::out_of_range("The catalogue has no levels");
  std::optional<std::pair<int, int>> best;
  // Scans the whole map, since it keeps insertion order and need not be sorted by start. With
  // starts 0, 100 and 300 for levels 1 to 3, 150 gives level 2.
  for (const auto& [level, start] : starts) {
    if (start <= xp && (!best || start > best->second)) best = {level, start};
  }
  return best.value_or(starts.front()).first;
}

std::vector<std::string> UnlockedKinds(int area, const std::string& excluding) {
  std::vector<std::string> kinds;
  for (const auto& [kind, kind_area] : DbManager::TypeAreas) {
    if (kind_area == area && kind != excluding && PlayerData::Instance()->GetIncomeMakerActualStatus(kind)) {
      kinds.push_back(kind);
    }
  }
  return kinds;
}

// Integer division: rarities 1, 2, 3 and 5 weigh 12, 6, 4 and 2, and a rarity above 12 weighs 0.
// The test also keeps out a division by zero.
int WeightOf(const std::string& kind) {
  const int rarity = DbManager::TypeRarity.at(kind);
  return rarity > 0 ? 12 / rarity : 0;
}

/// Every failed pick has drawn 1 out of a total weight of 0.
std::string NoKind(int area, size_t position) {
  Log("area = {}", area);
  Log("field = 0");
  Log("res = 1");
  Log("c = {}", position);
  Log("agr = 0");
  Log("Exception = the area has no plot kind to choose from");
  return "";
}

template <typename Records, typename Value, typename Projection>
const typename Records::value_type* Find(const Records& records, const Value& value, Projection projection) {
  const auto found = std::ranges::find(records, value, projection);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

int DbManager::GetLevelForXp(int xp) { return LevelOnScale(LevelExperince, xp); }

int DbManager::GetNextLevelForXp(int xp) {
  std::optional<int> next;
  for (const auto& [level, start] : LevelExperince) {
    // Takes the lowest level number that starts above xp; value_or lets the first candidate
    // compare with itself. With starts 0, 100 and 300, 150 gives level 3, while 300 finds none and
    // falls back to the current level, 3.
    if (start > xp) next = std::min(level, next.value_or(level));
  }
  return next ? *next : GetLevelForXp(xp);
}

int DbManager::GetStartXpForLevel(int level) { return LevelExperince.at(level); }
bool DbManager::IsLevelImplemented(int level) { return LevelExperince.contains(level); }
std::string DbManager::GetTitleForLevel(int level) { return LevelTitles.at(level); }
int DbManager::GetLevelForOldXp(int xp) { return LevelOnScale(LevelExperinceOld, xp); }
int DbManager::GetStartOldXpForLevel(int level) { return LevelExperinceOld.at(level); }

// Keeps the player's share of the way through the level. Say level 2 started at 100 and level 3 at
// 200, and now they start at 200 and 400: 150 was halfway, so it becomes 200 + 0.5 * 200 = 300. If
// both scales give the same level, xp is returned as it is.
int DbManager::CalculateNewXp() {
  const int xp = PlayerData::Instance()->Expirience();
  const int level = GetLevelForOldXp(xp);
  if (GetLevelForXp(xp) == level) return xp;
  const int start = GetStartXpForLevel(level);
  // Without a next level there is no span to measure, so the level's start is the answer.
  if (!LevelExperinceOld.contains(level + 1)) return start;
  const int old_start = GetStartOldXpForLevel(level);
  const int old_span = GetStartOldXpForLevel(level + 1) - old_start;
  if (old_span <= 0) return start;
  const float progress = static_cast<float>(xp - old_start) / static_cast<float>(old_span);
  return start + static_cast<int>(progress * static_cast<float>(GetStartXpForLevel(level + 1) - start));
}

std::string DbManager::GetDefaultIncomeMakerForArea(int area) {
  if (area < 1) return "";
  for (const auto& [kind, kind_area] : TypeAreas) {
    if (kind_area == area) return kind;
  }
  throw std::out_of_range("The area has no plot kind");
}

// The top kind is the last unlocked one in table order. Unlike the two methods below, this throws
// when there is none.
std::string DbManager::GetTopUnlockedIncomeMaker(int area) {
  const std::vector<std::string> kinds = UnlockedKinds(area, "");
  if (kinds.empty()) throw std::out_of_range("The area has no unlocked plot kind");
  return kinds.back();
}

std::string DbManager::GetCurrentUnlockedIncomeMaker(int area, const std::string& excluding) {
  const std::vector<std::string> kinds = UnlockedKinds(area, excluding);
  if (kinds.empty()) return NoKind(area, 0);
  // Each kind whose drawing is at least as good as all before it moves the choice one grade up.
  auto highest = AdditionalBonusLevel::None;
  size_t count = 0;
  // The count, not the position, picks the kind. Three kinds at None count 3 and give the third.
  // If the first is above None and the others are at None, the count stays 1 and the first is
  // chosen.
  for (const std::string& kind : kinds) {
    const AdditionalBonusLevel level = PlayerData::Instance()->GetIncomeMakerPuzzleLevel(kind);
    if (level < highest) continue;
    highest = level;
    ++count;
  }
  return kinds[count - 1];
}

std::string DbManager::GetRandomUnlockedIncomeMaker(int area, const std::string& excluding) {
  const std::vector<std::string> kinds = UnlockedKinds(area, excluding);
  int total = 0;
  for (const std::string& kind : kinds) total += WeightOf(kind);
  // Weights 12, 6 and 4 total 22. A draw of 15 drops to 3 after the first kind and to -3 after the
  // second, which is chosen. With a total of 0 the draw stays 1, and the loop ends without a
  // choice.
  int draw = total > 0 ? Random::Range(1, total + 1) : 1;
  for (const std::string& kind : kinds) {
    draw -= WeightOf(kind);
    if (draw <= 0) return kind;
  }
  return NoKind(area, kinds.size());
}

int DbManager::GetAreaForIncomeMaker(const std::string& type) { return TypeAreas.at(type); }

const IncomeMakerEconomy* DbManager::GetDefaultEconomyForArea(int area) {
  return Find(Economies, area, &IncomeMakerEconomy::Number);
}

const IncomeMakerEconomy* DbManager::GetEconomyForIncomeMaker(const std::string& type) {
  // With no economies the answer is null even for an unknown kind; otherwise at() throws for one.
  return Economies.empty() ? nullptr : Find(Economies, TypeEconomies.at(type), &IncomeMakerEconomy::Number);
}

std::vector<std::string> DbManager::GetIncomeMakerTypes() {
  std::vector<std::string> kinds;
  for (const auto& [kind, unlocked] : TypeInitialStatus) kinds.push_back(kind);
  return kinds;
}

bool DbManager::GetIncomeMakerInitialStatus(const std::string& type) { return TypeInitialStatus.at(type); }

const Achievement* DbManager::GetAchievementByPlatformId(const std::string& id) {
  return Find(Achievements, id, &Achievement::PlatformId);
}

std::string DbManager::GetAchievementIdByPlatformId(const std::string& id) {
  if (const Achievement* achievement = GetAchievementByPlatformId(id)) return achievement->Id;
  Log("Can not found achievement ID: {}", id);
  return "";
}

bool DbManager::CheckTesterDevice(const std::string& adverticeID) {
  return std::ranges::count(TestersList, adverticeID) > 0;
}

bool DbManager::CheckCheaterDevice(const std::string& adverticeID) {
  return std::ranges::count(CheatersList, adverticeID) > 0;
}

int DbManager::GetBuckValueForAllx2() { return AnyIntSettings.at("BucksForAllElementsX2"); }

float DbManager::GetTimeForBonusObject(const std::string& name) { return BonusObjectsTime.at(name); }

std::string DbManager::GetAdjustToken(const std::string& eventName) {
  // The test comes first because at() would throw for an unknown event.
  return AdjustTokens.contains(eventName) ? AdjustTokens.at(eventName) : "";
}

}  // namespace ludrel
