/*
 * Picks the flock's facing from the aircraft's path on enabling, then swaps two materials in a
 * routine until disabled.
 */
#include "shell/world/birds_partical_animation.h"

#include "engine/engine.h"
#include "features/aircraft/aircraft_controller.h"

namespace ludrel {
namespace {

constexpr float kHalfTurn = 3.14f;
constexpr int kLongestBeat = 1000;

}  // namespace

void BirdsParticalAnimation::OnEnable() {
  partical->startRotationY = AircraftController->whatIsPath == 0 ? kHalfTurn : 0;
  StartRoutine(FlipBook());
}

void BirdsParticalAnimation::OnDisable() { StopAllRoutines(); }

Routine BirdsParticalAnimation::FlipBook() {
  for (int frame = 0; frame < kLongestBeat;) {
    co_await EndOfFrame();
    partical->material = birdsMaterial.at(frame > birdSpeed ? 1 : 0);
    // With birdSpeed 10, frames 0 to 10 show the first material and 11 to 19 the second. If twice
    // birdSpeed reaches kLongestBeat, the loop ends there instead of repeating.
    if (++frame == 2 * birdSpeed && frame < kLongestBeat) frame = 0;
  }
}

}  // namespace ludrel
