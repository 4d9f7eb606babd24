/*
 * Builds one cell for each entry of Bonus::DailyRewards and runs the claiming. The state is in
 * PlayerData: rewardedDay is the zero-based index of the last claimed day, -1 at the start of a
 * cycle, and rewardedTime is when that claim was made. Update counts down on the cell at
 * rewardedDay + 1 and arms its button, and OnRewardClick then advances the record, pays and starts
 * a new cycle after the last day.
 */
#include "features/shop/daily_rewards_manager.h"

#include <algorithm>

#include "core/player_data.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/daily_reward_item.h"
#include "services/analytics/ludrel_event.h"
#include "services/server_time.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr double kSecondsPerDay = 86400;

// Positions count from zero, so 6, 13, 20 and 27 are gold, which the player sees as days 7, 14, 21
// and 28.
bool IsGoldDay(int position) { return (position + 1) % 7 == 0; }

// 3725 seconds give 01:02:05. Hours are not wrapped at 24.
std::string ClockText(int seconds) {
  return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void DailyRewardsManager::OnCreate() { SetInstance(this); }

void DailyRewardsManager::OnEnable() { UpdateItems(); }

void DailyRewardsManager::Start() {
  for (int day = 0; day < std::ssize(Bonus::DailyRewards); ++day) {
    Node& cell = IsGoldDay(day) ? Instantiate(goldItemPrefab, *weekRewardsRoot)
                                : Instantiate(regularItemPrefab, *dayRewardsRoot);
    cell.SetName(Format("Day.{0}", day + 1));
    items.push_back(cell.Get<DailyRewardItem>());
    items.back()->dayLabel->SetText(Format(TF::Get("DailyRewards.Day"), day + 1));
  }
  UpdateItems();
  dailyRewardsTitle->SetText(TF::Get("DailyRewardsPopupTitle"));
}

void DailyRewardsManager::ShowWindow() {
  PopupManager::Instance()->ShowPopup(PopupType::DailyRewardsManager, true, true);
}

void DailyRewardsManager::UpdateItems() {
  // Bounded by both lists, so a call made before Start has built the cells does nothing.
  for (int day = 0; day < std::min(std::ssize(items), std::ssize(Bonus::DailyRewards)); ++day) {
    DailyRewardItem& item = *items[day];
    const Bonus& bonus = *Bonus::DailyRewards[day];
    SetSprite(item, bonus.Type, IsGoldDay(day));
    item.bonusValue->SetText(RewardAmountText(bonus.Type, bonus.Value) + (IsMultiplier(bonus.Type) ? "x" : ""));
    // The next day is switched off here as well; Update arms it when its wait is over. With
    // rewardedDay at -1 no cell is shown as claimed.
    if (day > PlayerData::Instance()->rewardedDay) {
      item.SwitchItemOff();
    } else {
      item.MakeRewarded();
    }
  }
}

void DailyRewardsManager::SetSprite(DailyRewardItem& item, BonusType type, bool gold) const {
  const Sprite sprite = gold && goldSprites.SpriteOf(type) ? goldSprites.SpriteOf(type) : SpriteOf(type);
  if (sprite) item.bonusImage->sprite = sprite;
  if (type == BonusType::EcoTime) item.ShowFiftyPercents();
}

double DailyRewardsManager::SecondsToWait() {
  // A claim made 20 hours ago leaves 86400 - 72000 = 14400 seconds.
  return kSecondsPerDay - ServerTime::Instance()->CurrentTime().SecondsSince(PlayerData::Instance()->rewardedTime);
}

void DailyRewardsManager::Update() {
  if (!ServerTime::Instance()->HasTime()) return;
  const PlayerData& player = *PlayerData::Instance();
  const int day = player.rewardedDay + 1;
  // Once the button is armed there is nothing left to count, so the cell is left alone until it is
  // claimed.
  if (day < 0 || day >= std::ssize(items) || items[day]->IsItemActive()) return;

  DailyRewardItem& item = *items[day];
  // The first day of the first cycle gets no timer, as no claim has come before it.
  if (!item.HasTimer() && (player.rewardedCycles > 0 || day > 0)) item.SwitchTimerOn();
  const double remaining = SecondsToWait();
  if (remaining < 1) {
    Log("Item becomes active");
    item.UpdateTimer(ClockText(0));
    item.SwitchItemOn({this, &DailyRewardsManager::OnRewardClick});
  } else {
    // Capped at 99 hours to keep the hours at two digits.
    item.UpdateTimer(ClockText(static_cast<int>(std::min(remaining, 99 * 3600.0))));
    item.UpdateWaitingBackground(static_cast<float>(remaining / kSecondsPerDay));
  }
}

void DailyRewardsManager::OnRewardClick() {
  // The wait is measured again at the click, so an armed button alone is not enough to claim.
  if (!ServerTime::Instance()->HasTime() || SecondsToWait() >= 1) return;
  Log("OnRewardClick");
  PlayerData& player = *PlayerData::Instance();
  const Bonus& bonus = *Bonus::DailyRewards.at(player.rewardedDay + 1);
  // Advanced after the bonus has been looked up at rewardedDay + 1 and before RewardPlayer, which
  // finds the clicked cell at the new rewardedDay.
  ++player.rewardedDay;
  player.rewardedTime = ServerTime::Instance()->CurrentTime();
  RewardPlayer(bonus.Type, bonus.Value);
  LudrelEvent::LogGetDailyReward();
  UIManager::Instance()->HideDailyRewardsAlert();

  // With 28 entries, claiming index 27 makes this 28 < 28, which is false, and the calendar goes
  // back to its unclaimed look.
  if (player.rewardedDay + 1 < std::ssize(Bonus::DailyRewards)) return;
  player.rewardedDay = -1;
  ++player.rewardedCycles;
  UpdateItems();
}

void DailyRewardsManager::RewardPlayer(BonusType type, float value) {
  SFX::DailyRewardsItemClick();
  DailyRewardItem& item = *items.at(PlayerData::Instance()->rewardedDay);
  item.MakeRewarded();
  // The calendar's multipliers are whole factors: 1.5 adds half.
  const Ref<Node> target = PayReward(type, IsMultiplier(type) ? value - 1 : value);
  if (target) item.ShowDailyRewardsSprite(SpriteOf(type), target);
}

}  // namespace ludrel
