/*
 * Switches animator parameters and the helicopter's picture for the aircraft in flight. The
 * handlers first copy the kind from the controller, as it changes between flights, and then act on
 * the copy. The frame index is static, so the controller can reset it at the end of a flight
 * without an instance.
 */
#include "features/aircraft/air_sprite_changer.h"

#include "engine/engine.h"
#include "features/aircraft/aircraft_controller.h"

namespace ludrel {
namespace {

using Kinds = AircraftController;

}  // namespace

void AirSpriteChanger::Start() { curvesPoint = 0; }

void AirSpriteChanger::WhatIs() { whatIsAir = AircraftController->whatIsAir; }

void AirSpriteChanger::SpriteChanger() {
  WhatIs();
  // After the last frame the picture stays until the index is reset.
  if (whatIsAir != Kinds::kHelicopter || curvesPoint >= std::ssize(Air_Level_1_Path_10)) return;
  currentSprite = Air_Level_1_Path_10[curvesPoint++];
  AircraftController->Airs[whatIsAir]->GetInChildren<Image>()->sprite = currentSprite;
}

void AirSpriteChanger::StartAnim() {
  WhatIs();
  if (whatIsAir == Kinds::kHelicopter && SpinnerAnimator->ActiveAndEnabled())
    SpinnerAnimator->SetBool("SpinnerOn", true);
}

void AirSpriteChanger::StopAnim() {
  WhatIs();
  if (whatIsAir == Kinds::kBonusPlane) SpinnerAnimator->SetBool("SpinnerOn", false);
}

void AirSpriteChanger::StopFly() {
  WhatIs();
  AircraftController->StopFly();
}

void AirSpriteChanger::SwitchAnimation(const std::string& pos) {
  WhatIs();
  Animator& animator = *AircraftController->AirAnimators[whatIsAir];
  // Empty before the first switch, when no parameter has to be cleared.
  if (!last.empty()) animator.SetBool(last, false);
  animator.SetBool(pos, true);
  last = pos;
}

}  // namespace ludrel
