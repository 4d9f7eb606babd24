/*
 * Drives the node's scale from two routines, a short jump on each click and an optional endless
 * loop started on enabling.
 */
#include "shell/widgets/pulse_button.h"

#include "engine/engine.h"

namespace ludrel {

void PulseButton::OnCreate() {
  const auto pulse = [this] {
    // Ends a jump still under way, so that quick clicks don't leave two routines writing the
    // scale.
    press_.Stop();
    press_ = StartRoutine(Press());
  };
  node().Get<Button>()->onClick.Add({this, pulse});
}

void PulseButton::OnEnable() {
  node().SetScale(1);
  StopAllRoutines();
  if (loopOnStart) StartRoutine(Loop());
}

void PulseButton::Start() { node().SetScale(1); }

Routine PulseButton::Press() {
  // Shrinks by one a second, so from 1.1 the jump lasts about 0.1 seconds.
  for (float scale = targetScale; scale > 1; scale -= Time::Delta()) {
    node().SetScale(scale);
    co_await NextFrame();
  }
  node().SetScale(1);
}

Routine PulseButton::Loop() {
  float scale = 1;
  while (loopOnStart) {
    do {
      // At loopSpeed 1 the scale gains 0.1 a second, and reaches 1.1 after about one second.
      node().SetScale(scale += Time::Delta() * loopSpeed / 10);
      co_await NextFrame();
    } while (scale < std::max(targetLoopScale.x, targetLoopScale.y));
    while (scale > 1) {
      node().SetScale(scale -= Time::Delta() * loopSpeed / 10);
      co_await NextFrame();
    }
  }
  node().SetScale(1);
}

}  // namespace ludrel
