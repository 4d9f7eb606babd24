#pragma once

#include <vector>

#include "engine/scene/scenes.h"
#include "features/shop/rewards.h"

namespace ludrel {

class DailyRewardItem;

/// The 28-day reward calendar. Days are claimed in order, each 24 hours after the last by the back end's clock, and
/// the calendar starts over after the last one.
class DailyRewardsManager : public Component, public Singleton<DailyRewardsManager>, public RewardSprites {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ShowWindow();
  void OnRewardClick();

  /// The pictures of every seventh day. A kind without one keeps its regular picture.
  RewardSprites goldSprites;
  Ref<Node> dayRewardsRoot;
  Ref<Node> weekRewardsRoot;
  Builder regularItemPrefab;
  Builder goldItemPrefab;
  Ref<Text> dailyRewardsTitle;
  std::vector<Ref<DailyRewardItem>> items;

 private:
  void RewardPlayer(BonusType type, float value);
  /// Until the next day can be claimed; below 1 when it can.
  static double SecondsToWait();
  void UpdateItems();
  void SetSprite(DailyRewardItem& item, BonusType type, bool gold) const;
};

}  // namespace ludrel
