/// Fireworks: plays one of its particle systems after another, picked at random, for as long as it is enabled.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

class Salute : public Component {
 public:
  std::vector<Ref<ParticleSystem>> Salutes;
  float Delay = 1;

  void OnDisable() override;
  void Update() override;

 private:
  Routine Fire();

  bool isPlaying = false;
};

}  // namespace ludrel
