// Testing achievements against the player's progress, and reporting those reached.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "services/analytics/ludrel_event.h"
#include "services/play_services_util.h"

namespace ludrel {
namespace {

// Checks the catalogue's achievements against the player's progress and passes those reached to
// the games service. PlayerData holds two id lists: one for achievements gained, one for those
// whose report has called back. An id in the first but not the second is reported again at the
// next check of its type, so a lost report is made good later. Once gained, an achievement is not
// tested again.
bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

int64_t UnitsBuilt() {
  int64_t units = 0;
  for (const IncomeMaker* plot : GameManager::UnlockedPlots()) units += plot->UnitsCount;
  return units;
}

// Clamped before the cast, since a double outside the range of int has no defined conversion. With
// a MaxArea of 9, 3.7 gives 3 and 1e12 gives 10, an area past the last.
int TargetArea(const Achievement& achievement) {
  return static_cast<int>(std::clamp<double>(achievement.Value.Number, 0, FarmSettings::MaxArea + 1));
}

bool IsReached(const Achievement& achievement) {
  PlayerData& player = *PlayerData::Instance();
  switch (achievement.Type) {
    case AchievementType::UnlockPlot:
      return std::ranges::count(player.UnlockedAreas, TargetArea(achievement)) > 0;
    case AchievementType::GainIncome:
      return player.GetMoney(GameCurrency::Coins) >= achievement.Value;
    case AchievementType::BuildUnits:
      return UnitsBuilt() >= achievement.Value;
    case AchievementType::ExchangeRounds:
      return player.HarvestRounds >= achievement.Value;
    case AchievementType::BuySharesUpgrade:
      return player.BoughtItemsCount[GameCurrency::Shares] >= achievement.Value;
    case AchievementType::BuyCoinUpgrade:
      return player.BoughtItemsCount[GameCurrency::Coins] >= achievement.Value;
    case AchievementType::ReachPlayerLevel:
      return player.CurrentLevel() >= achievement.Value;
    case AchievementType::BuyAutoProgress: {
      // No plot in that area counts as not reached.
      const IncomeMaker* plot = GameManager::GetIncomeMaker(TargetArea(achievement));
      return plot && plot->AutoProgress();
    }
    case AchievementType::GainBucks:
      return player.BucksEarnings >= achievement.Value;
  }
  return false;
}

void Report(const Achievement& achievement) {
  const Ref<PlayServicesUtil> games = PlayServicesUtil::Instance();
  if (!games) return;
  const auto mark_sent = [id = achievement.Id] {
    std::vector<std::string>& sent = PlayerData::Instance()->SentAchievementIds;
    // Two reports of one achievement can be under way together, and the second answer must not add
    // the id twice.
    if (!Holds(sent, id)) sent.push_back(id);
  };
  games->ReportAchievement(achievement.PlatformId(), {games, mark_sent});
}

}  // namespace

void GameManager::UpdateAchievementStatus(AchievementType type) {
  PlayerData& player = *PlayerData::Instance();
  for (const Achievement& achievement : DbManager::Achievements) {
    if (achievement.Type != type) continue;
    if (Holds(player.GainedAchievementIds, achievement.Id)) {
      if (!Holds(player.SentAchievementIds, achievement.Id)) Report(achievement);
    } else if (IsReached(achievement)) {
      // Recorded before the report, so a failure there leaves it gained and due for another try.
      player.GainedAchievementIds.push_back(achievement.Id);
      Report(achievement);
      LudrelEvent::LogAchievement(achievement);
    }
  }
}

void GameManager::UpdateAchievementsStatus() {
  for (AchievementType type : EnumValues<AchievementType>()) UpdateAchievementStatus(type);
}

}  // namespace ludrel
