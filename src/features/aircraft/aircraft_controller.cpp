/*
 * Schedules flights and carries them out. When startTime is reached, Update has RestartCount draw
 * a kind and a path and set the next start, and ShowAircraft begins the flight; StopFly ends it
 * when its time is up or the farm leaves the collecting mode. The kind and the path name must not
 * change during a flight, since StopFly uses them to find what to switch off.
 */
#include "features/aircraft/aircraft_controller.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/aircraft/air_sprite_changer.h"
#include "services/analytics/ludrel_event.h"
#include "shell/scene_loader.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr double kFirstFlightSeconds = 30;
// Shorter than the least pause of 35 seconds, so that a flight has ended before RestartCount
// overwrites its kind and path.
constexpr double kLongestFlightSeconds = 29;
constexpr size_t kPlotCount = 9;
constexpr int kPlotsForEveryHelicopterPath = 8;

int UnlockedPlotCount() {
  // Until all nine plots are present the count is 0, which leaves only the first kind to draw.
  if (GameManager::IncomeInstances().size() != kPlotCount) return 0;
  return static_cast<int>(GameManager::UnlockedPlots().size());
}

// The result is the exclusive end of the draw: 5 unlocked plots give 3, so kinds 0 to 2 can fly.
int KindsInTheAir(int unlockedPlots) {
  if (unlockedPlots >= 7) return 4;
  if (unlockedPlots >= 4) return 3;
  return unlockedPlots == 3 ? 2 : 1;
}

}  // namespace

void AircraftController::OnCreate() { SetInstance(this); }

void AircraftController::Start() {
  timeToStart = false;
  startTime = Time::SinceStart() + kFirstFlightSeconds;
}

void AircraftController::Update() {
  if (Airs.empty()) return;
  const double now = Time::SinceStart();
  if (GameManager::Mode != FarmMode::Collect || now >= stopTime) StopFly();
  if (now >= startTime) timeToStart = true;
  // During a reset timeToStart stays true, so a flight that is due is put off and not lost.
  if (!timeToStart || SceneLoader::resetInProgress) return;

  const int unlocked = UnlockedPlotCount();
  RestartCount(Random::Range(0, KindsInTheAir(unlocked)), unlocked);
  ShowAircraft();
}

void AircraftController::RestartCount(int kind, int unlockedPlots) {
  curTime = Time::SinceStart();
  restartTime = Random::Range(35.f, 45.f);
  startTime = curTime + restartTime;
  stopTime = curTime + kLongestFlightSeconds;
  whatIsAir = kind;
  const bool firstPathOnly = kind == kHelicopter && unlockedPlots < kPlotsForEveryHelicopterPath;
  whatIsPath = firstPathOnly ? 0 : Random::Range(0, pathVariantCount);
  // The helicopter on its second path gives "path_21".
  airpath = Format("path_{0}{1}", whatIsAir, whatIsPath);
}

void AircraftController::ShowAircraft() {
  timeToStart = false;
  if (whatIsAir == kBonusPlane) {
    // A reference to the entry itself, so the assignment below makes SetFlying drive the chosen
    // plane. The previous one is hidden first, while the entry still leads to it.
    Ref<Animator>& plane = AirAnimators[kBonusPlane];
    plane->node().SetActive(false);
    plane = Airplanes[Random::Range(0, static_cast<int>(Airplanes.size()))];
    plane->node().SetActive(true);
    hasBonus = Random::Value() <= DbManager::GetPlaneBonusChance();
    Cargo->SetActive(hasBonus);
  }
  Airs[whatIsAir]->SetActive(true);
  SetFlying(true);
}

void AircraftController::StopFly() {
  // Update calls this in every frame once stopTime has passed, so it has to do nothing when no
  // flight is on.
  if (!Airs[whatIsAir]->ActiveSelf()) return;
  SetFlying(false);
  Airs[whatIsAir]->SetActive(false);
  AirSpriteChanger::curvesPoint = 0;
}

void AircraftController::SetFlying(bool flying) {
  AirAnimators[whatIsAir]->SetBool(airpath, flying);
  PathAnimator->SetBool(airpath, flying);
}

void AircraftController::OnPlaneBonusClick() {
  if (!hasBonus) return;
  ++PlayerData::Instance()->planeBonusClickNumber;
  LudrelEvent::LogPlaneBonus(EventName::PlaneBonusClick);
  UIManager::Instance()->ShowPlaneBonusPopup();
  // Cleared so that another tap does not open the popup again.
  hasBonus = false;
  StopFly();
}

void AircraftController::ShowBonusPlane() { StartRoutine(LaunchBonusPlane()); }

Routine AircraftController::LaunchBonusPlane() {
  co_await NextFrame();
  // Has to come before RestartCount, which replaces the kind and path of the flight being ended.
  StopFly();
  startTime = Time::SinceStart() + kFirstFlightSeconds;  // So that no other flight slips in between these frames.
  co_await NextFrame();
  RestartCount(kBonusPlane, UnlockedPlotCount());
  co_await NextFrame();
  ShowAircraft();
}

}  // namespace ludrel
