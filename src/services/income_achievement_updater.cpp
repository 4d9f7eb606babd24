/*
 * Compares the player's earnings with a stored baseline every 60 seconds and triggers the income
 * achievement check on large growth.
 */
#include "services/income_achievement_updater.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/scene/node.h"

namespace ludrel {

void IncomeAchievementUpdater::Start() {
  if (Instance()) Destroy(Instance()->node());  // Its figure is from before a progress reset.
  SetInstance(this);
  node().MakePersistent();
  lastValue = PlayerData::Instance()->Earnings;
  StartRoutine(Watch());
}

Routine IncomeAchievementUpdater::Watch() {
  while (true) {
    co_await Seconds(60);
    const RollingNumber earnings = PlayerData::Instance()->Earnings;
    // The baseline moves only when the check fires, so slow growth adds up: from 100, earnings of
    // 900 change nothing, but 1200 later fires. Testing lastValue first guards the division.
    if (lastValue > 0 && earnings / lastValue > 10) {
      GameManager::UpdateAchievementStatus(AchievementType::GainIncome);
      lastValue = earnings;
    }
  }
}

}  // namespace ludrel
