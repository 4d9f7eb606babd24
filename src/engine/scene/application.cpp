/*
 * Drives the engine one frame at a time and holds the two flags that the host and the game share:
 * a wish to quit and being in the background. A frame sets the clock first, then loads, updates
 * and animates, and destroys doomed nodes last, so that the steps before can still use them.
 */
#include "engine/scene/application.h"

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace ludrel {
namespace {

bool quitRequested = false, inBackground = false;

}  // namespace

void Application::Quit() { quitRequested = true; }

bool Application::QuitRequested() { return quitRequested; }

void Application::SetPaused(bool paused) {
  // A repeated call returns here, so the game hears of each change once.
  if (std::exchange(inBackground, paused) == paused) return;
  if (paused) Input::FingerCancel();
  World::NotifyPause(paused);
}

bool Application::Paused() { return inBackground; }

void Application::Frame(double seconds, const std::function<void()>& services) {
  Time::BeginFrame(seconds);
  Scenes::LoadNext();
  Input::BeginFrame();
  if (services) Guarded(services);
  World::StartPending();
  World::Update();
  // Comes after the updates, so a routine that an update has just started waits until a later
  // frame.
  Scheduler::ResumeTimed();
  World::Advance();
  Tween::AdvanceAll();
  // Takes unscaled time, so slowing the game does not slow the mixer.
  Mixer::Advance(Time::UnscaledDelta());
  Scheduler::ResumeAtEndOfFrame();
  World::DestroyDoomed();
}

void Application::NotifyQuit() { World::NotifyQuit(); }

void Application::Shutdown() {
  for (Node* node : World::Root().Children()) Destroy(node);
  World::DestroyDoomed();
  Tween::AdvanceAll();
  Mixer::StopAll();
  Assets::StopPreloading();
}

Application::Census Application::Count() {
  const Node& root = World::Root();
  // Counts inactive components too, and routines that have ended but are not yet freed.
  return {World::CountNodes(root), root.GetAllInChildren<Component>().size(), Scheduler::Count(), Tween::Count()};
}

}  // namespace ludrel
