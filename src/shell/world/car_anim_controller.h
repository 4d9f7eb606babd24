/// Sends a vehicle along the road about every half minute, while the player is collecting.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

class CarAnimController : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  /// For the end of a run's animation.
  void StopAnimation(const std::string& anim);

  /// Has a bool parameter for each run: "1", "2" and so on.
  Ref<Animator> CarAnimator;
  bool randomAnimtion = false;
  int numberAnimationVariant = 2;
  /// The vehicles. A run's animation brings its own back into sight.
  std::vector<Ref<Node>> CarPosList;

  double startTime = 0;
  float restartTime = 10;
  bool timeToStart = false;
  /// The first change of mode is still to clear the road.
  bool startAnim = false;
  std::string curAnimationState = "1";

 private:
  void Schedule(float soonest, float latest);
  void StartRun();
  void StopCar();
};

}  // namespace ludrel
