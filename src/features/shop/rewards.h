#pragma once

#include <string>

#include "data/enums.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

/// The pictures of the six kinds of reward that the calendar and the bonus plane give.
struct RewardSprites {
  /// Empty for any other kind.
  Sprite SpriteOf(BonusType type) const;

  Sprite bucksSprite;
  Sprite drawingsSprite;
  Sprite coinsSprite;
  Sprite timeSprite;
  Sprite sharesSprite;
  Sprite ecoSprite;
};

bool IsMultiplier(BonusType type);

/// The amount, with the hour sign for the two timed kinds.
std::string RewardAmountText(BonusType type, float amount);

/// Pays one reward and answers the HUD object that its icon should fly to; another kind pays nothing and has no target.
/// `amount` is in hours for the two timed kinds, and the share of the balance to add for the two multipliers.
Ref<Node> PayReward(BonusType type, float amount);

}  // namespace ludrel
