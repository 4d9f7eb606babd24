/// Turns the birds of the flock the way that it flies, and beats their wings.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class AircraftController;

class BirdsParticalAnimation : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Ref<ParticleSystem> partical;
  /// Wings up and wings down, facing left.
  std::vector<Sprite> birdsMaterial;
  /// Frames to half a beat.
  int birdSpeed = 10;
  Ref<ludrel::AircraftController> AircraftController;

 private:
  Routine FlipBook();
};

}  // namespace ludrel
