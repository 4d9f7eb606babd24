/// The streak that follows a finger sweeping over the farm.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class TouchTrail : public Component, public Singleton<TouchTrail> {
 public:
  /// Whether a finger is on the screen.
  static bool TouchPressed();

  /// Turns the trail yellow for a player who owns that.
  void SetColor();

  void OnCreate() override;
  void Update() override;

 private:
  Ref<Trail> trailRenderer;
};

}  // namespace ludrel
