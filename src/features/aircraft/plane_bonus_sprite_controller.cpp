/*
 * Creates a reward's icon and moves it to its target over several frames, faster and faster, then
 * removes it and refreshes the income display. FlyRewardIcon places the icon before it starts the
 * flight, because Fly reads its starting point from there.
 */
#include "features/aircraft/plane_bonus_sprite_controller.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "shell/ui_manager.h"

namespace ludrel {

void PlaneBonusSpriteController::GiftItemFlying(Sprite sprite, Ref<Node> targetObjectTransform) {
  node().SetActive(true);
  image->sprite = std::move(sprite);
  StartRoutine(Fly(targetObjectTransform));
}

Routine PlaneBonusSpriteController::Fly(Ref<Node> target) {
  constexpr double kAcceleration = 0.12;  // Per frame, not per second.
  const Vec2 start = node().Position();
  double speed = 1, progress = 0;
  while (progress < 1) {
    co_await EndOfFrame();
    speed += kAcceleration;
    // In a frame of 1/60 second the first step is 1.12 / 60 / 2, about 0.009. The limit of 1 makes
    // the last step end exactly on the target.
    progress = std::min(1.0, progress + speed * Time::Delta() / 2);
    // The target's position is read in each frame, so a moving one is followed. Without a target
    // the icon stays put until its time is over.
    if (target) node().SetPosition(Lerp(start, target->Position(), static_cast<float>(progress)));
  }
  Destroy(node());
  UIManager::Instance()->UpdateIncome();
}

void FlyRewardIcon(Sprite sprite, Ref<Node> from, Ref<Node> target) {
  Node* icon = Templates::Instantiate(PlaneBonusSpriteController::kTemplate, UIManager::Instance()->node());
  icon->SetPosition(from->Position());
  icon->Get<PlaneBonusSpriteController>()->GiftItemFlying(std::move(sprite), target);
}

}  // namespace ludrel
