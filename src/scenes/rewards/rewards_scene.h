/// The scene data of drawings, quests, daily rewards and the aircraft.
#pragma once

#include "features/shop/rewards.h"

namespace ludrel {

struct MainScene;

/// The managers, the aircraft, and the places on the HUD that reward icons fly to.
void BuildRewards(MainScene& scene);
void BuildRewardPopups(Node& panels);
void RegisterRewardTemplates();

// Their parts.
void BuildAircraft(Node& sky);
void BuildDrawingsScreen(Node& panels);
void BuildPieceReveal(Node& panels);
void BuildQuestsPopup(Node& panels);
void BuildDailyRewardsPopup(Node& panels);
void BuildPlaneBonusPopup(Node& panels);

/// The usual picture of each kind of reward.
RewardSprites RewardPictures();

}  // namespace ludrel
