#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class AircraftController;

/// Receives an aircraft's animation events: it turns the helicopter along its curve, switches the rotor and ends the
/// flight.
class AirSpriteChanger : public Component {
 public:
  void Start() override;

  void WhatIs();
  /// Shows the helicopter's next frame.
  void SpriteChanger();
  void StartAnim();
  void StopAnim();
  void StopFly();
  /// Moves the aircraft's animator from the parameter switched on last to `pos`.
  void SwitchAnimation(const std::string& pos);

  /// The index of the helicopter's next frame.
  static inline int curvesPoint = 0;

  Ref<ludrel::AircraftController> AircraftController;
  std::vector<Sprite> Air_Level_1_Path_10;
  Ref<Animator> SpinnerAnimator;
  Sprite currentSprite;
  int whatIsAir = 0;
  std::string last;
};

}  // namespace ludrel
