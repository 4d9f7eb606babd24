// Actions that wait for a while, or for an animation.
#include "core/game_manager.h"
#include "engine/engine.h"

namespace ludrel {

namespace {

// Runs actions after a wait, each in a routine that GameManager starts. RunWithDelay waits for
// time and then a gate; the other two play an animation and wait for its length. RunAfterState
// reads that length from the animator's current state, RunAfterClip looks it up by name.
Routine RunWithDelay(Action action, float delay, GameManager::ConditionIsFulfilled gate) {
  co_await Seconds(delay);
  while (action && gate && !gate()) co_await Seconds(GameManager::waitOneSecond);
  action();
}

Routine RunAfterState(Ref<Animator> animator, std::string state, Action action) {
  co_await NextFrame();
  if (!animator) co_return;
  animator->PlayFromStart(state);
  // The animator enters the new state only when it updates; before that, CurrentLength would be
  // the old state's.
  co_await EndOfFrame();
  if (!animator) co_return;
  co_await Seconds(animator->CurrentLength());
  action();
}

Routine RunAfterClip(Ref<Animator> animator, std::string clip, Callback<float> action, float param) {
  animator->Play(clip);
  // Without such a state the action is dropped, not run at once.
  if (!animator->HasState(clip)) co_return;
  co_await Seconds(animator->Length(clip));
  action(param);
}

}  // namespace

void GameManager::InvokeWithDelay(Action action, float delay, ConditionIsFulfilled conditionIsFulfilled) {
  StartRoutine(RunWithDelay(std::move(action), delay, std::move(conditionIsFulfilled)));
}

void GameManager::InvokeAfterAnim(Ref<Animator> animator, std::string animation, Action action) {
  StartRoutine(RunAfterState(animator, std::move(animation), std::move(action)));
}

void GameManager::InvokeAfterAnim(Ref<Animator> animator, std::string animation, Callback<float> action, float param) {
  StartRoutine(RunAfterClip(animator, std::move(animation), std::move(action), param));
}

}  // namespace ludrel
