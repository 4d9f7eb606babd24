#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

/// Sends an aircraft across the sky every 35 to 45 seconds. More kinds fly as more areas are unlocked, and the bonus
/// plane sometimes carries a reward for the player who taps it.
class AircraftController : public Component, public Singleton<AircraftController> {
 public:
  /// The kinds of aircraft, as indices of `Airs` and `AirAnimators`.
  static constexpr int kBirds = 0;
  static constexpr int kBonusPlane = 1;
  static constexpr int kHelicopter = 2;
  static constexpr int kAirship = 3;

  void OnCreate() override;
  void Start() override;
  void Update() override;

  void OnPlaneBonusClick();
  /// Ends the current flight and starts one of the bonus plane, over the next three frames.
  void ShowBonusPlane();
  void StopFly();

  std::vector<Ref<Node>> Airs;
  /// The bonus plane's entry is replaced by one of `Airplanes` at each of its flights.
  std::vector<Ref<Animator>> AirAnimators;
  std::vector<Ref<Animator>> Airplanes;
  int pathVariantCount = 2;
  Ref<Animator> PathAnimator;
  /// The parcel under the bonus plane, shown while it carries a reward.
  Ref<Node> Cargo;

  double startTime = 0;
  float restartTime = 180;
  bool timeToStart = false;
  double curTime = 0;
  int whatIsAir = kBirds;
  int whatIsPath = 0;
  double stopTime = 0;
  bool hasBonus = false;
  /// The animator parameter that is true during the flight.
  std::string airpath;

 private:
  Routine LaunchBonusPlane();
  void RestartCount(int kind, int unlockedPlots);
  void ShowAircraft();
  void SetFlying(bool flying);
};

}  // namespace ludrel
