/*
 * Turns changes of a component's state into hook calls and hands its routines to the scheduler.
 * Enabling, node activation and creation all meet in `Refresh`, which compares what should run
 * with what runs.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"

namespace ludrel {
namespace {

// Takes its parameters by value, since the coroutine outlives the call; a reference to the action
// would dangle after the wait.
Routine CallAfter(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

bool Component::ActiveAndEnabled() const { return enabled_ && node_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { Scheduler::StopAllOf(*this); }

RoutineHandle Component::After(double seconds, Action action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::Refresh() {
  const bool shouldRun = ready_ && !destroyed_ && ActiveAndEnabled();
  // Disabling a component on an inactive node gives false for false and calls no hook. The flag
  // changes before the hook, so a hook may switch the component again.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun && !started_) World::AwaitStart(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Destroy(const Ref<Component>& component) { World::Doom(component); }

void Destroy(const Ref<Node>& node) { World::Doom(node); }

}  // namespace ludrel
