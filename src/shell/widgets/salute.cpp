/*
 * Update starts a routine whenever none is playing; it fires one random rocket, waits for Delay
 * and quenches it.
 */
#include "shell/widgets/salute.h"

#include "engine/engine.h"

namespace ludrel {
namespace {

void Quench(const Ref<ParticleSystem>& rocket) {
  if (!rocket) return;
  rocket->emissionEnabled = false;
  rocket->Stop();
}

}  // namespace

void Salute::OnDisable() {
  StopAllRoutines();
  // Stopping the routine skips its last line, so the flag is cleared here; otherwise nothing would
  // fire after enabling again.
  isPlaying = false;
  for (const Ref<ParticleSystem>& rocket : Salutes) Quench(rocket);
}

void Salute::Update() {
  if (!isPlaying && !Salutes.empty()) StartRoutine(Fire());
}

Routine Salute::Fire() {
  isPlaying = true;
  const auto pick = static_cast<size_t>(Random::Cosmetic(0, static_cast<float>(Salutes.size())));
  // The cap keeps the index valid should the draw equal the size.
  const Ref<ParticleSystem> rocket = Salutes[std::min(pick, Salutes.size() - 1)];
  rocket->emissionEnabled = true;
  rocket->Play();
  co_await Seconds(Delay);
  Quench(rocket);
  isPlaying = false;
}

}  // namespace ludrel
