/// Makes a button jump when it is pressed and, if asked to, breathe all the time.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class PulseButton : public Component {
 public:
  float targetScale = 1.1f;
  bool loopOnStart = false;
  Vec2 targetLoopScale = {1.1f, 1.1f};
  float loopSpeed = 1;

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;

 private:
  Routine Press();
  Routine Loop();

  RoutineHandle press_;
};

}  // namespace ludrel
