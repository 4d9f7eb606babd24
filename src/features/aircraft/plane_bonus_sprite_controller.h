#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

/// The icon of a reward on its way to the HUD counter that received it.
class PlaneBonusSpriteController : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/RewardIcon";

  /// Flies from where the icon stands to the target, then removes the icon and refreshes the counters.
  void GiftItemFlying(Sprite sprite, Ref<Node> targetObjectTransform);

  Ref<Image> image;

 private:
  Routine Fly(Ref<Node> target);
};

/// Puts an icon on the HUD at the position of `from` and flies it to `target`.
void FlyRewardIcon(Sprite sprite, Ref<Node> from, Ref<Node> target);

}  // namespace ludrel
