/*
 * Update compares the clock with a randomly drawn start time and sets a bool on the animator to
 * begin a run. The next start is drawn as each run begins. Outside Collect mode a due run waits,
 * and the road is cleared once per enabling.
 */
#include "shell/world/car_anim_controller.h"

#include "core/game_manager.h"
#include "engine/engine.h"

namespace ludrel {

void CarAnimController::OnEnable() { startAnim = true; }

void CarAnimController::OnDisable() { StopCar(); }

void CarAnimController::Start() { Schedule(10, 20); }

void CarAnimController::Update() {
  const bool collecting = GameManager::Mode == FarmMode::Collect;
  // Stays set until a run starts, so one that falls due in another mode begins on the first
  // collecting frame.
  if (Time::SinceStart() >= startTime) timeToStart = true;
  if (timeToStart && collecting) StartRun();
  if (startAnim && !collecting) StopCar();
}

void CarAnimController::StopAnimation(const std::string& anim) { CarAnimator->SetBool(anim, false); }

void CarAnimController::Schedule(float soonest, float latest) {
  restartTime = Random::Cosmetic(soonest, latest);
  startTime = Time::SinceStart() + restartTime;
}

void CarAnimController::StartRun() {
  timeToStart = false;
  const int variants = randomAnimtion ? numberAnimationVariant : 1;
  // Names are counted from 1: of two variants, a draw of 0.4 gives "1" and 1.7 gives "2". The cap
  // covers a draw equal to the count.
  curAnimationState = std::to_string(std::min(variants, 1 + static_cast<int>(Random::Cosmetic(0, variants))));
  Schedule(25, 35);
  // StopCar() may have disabled the animator.
  CarAnimator->SetEnabled(true);
  CarAnimator->SetBool(curAnimationState, true);
}

// Also reached while the scene is taken down, when the rest may be gone.
void CarAnimController::StopCar() {
  startAnim = false;
  if (CarAnimator) CarAnimator->SetEnabled(false);
  for (const Ref<Node>& car : CarPosList) {
    if (car) car->SetActive(false);
  }
}

}  // namespace ludrel
