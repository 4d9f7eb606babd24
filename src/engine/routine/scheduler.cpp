/*
 * Keeps started coroutines as tasks in one list and resumes those whose wait is over. Starting a
 * routine runs it to its first wait; each frame then makes one pass for timed waits and one for
 * end-of-frame waits. Stopping only sets a mark, so a routine may stop itself or another while it
 * runs. Handles hold an id, not a pointer, and look the task up at each use.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace ludrel {
namespace {

/// Keeps a wait that is a whole number of frames from lasting one more through rounding.
constexpr double kSlack = 1e-6;

// One started routine with the routines it awaits, stacked so that the last is the innermost and
// runs next.
class Task {
 public:
  Task(uint64_t id, Component& owner, Routine::Handle routine) : id_(id), owner_(owner), stack_{routine} {}
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    while (!stack_.empty()) Pop();
  }

  uint64_t id() const { return id_; }
  Component* owner() const { return owner_.get(); }
  void Stop() { stopped_ = true; }

  bool Ended() const {
    // One dead lifeline anywhere on the stack ends the whole task, outer routines included.
    return stopped_ || stack_.empty() || !owner_ || std::ranges::any_of(stack_, [](Routine::Handle routine) {
             const Lifeline& self = routine.promise().self;
             return self.Tied() && !self.Alive();
           });
  }

  bool DueAfterUpdate() const {
    // A routine that began to wait during this frame's update must not go on in the same frame.
    if (wait_ == Wait::Kind::EndOfFrame || Time::FrameCount() == frame_) return false;
    // A wait of 0.5 begun at 2.0 is due at 2.5; a clock that has only summed to 2.4999999 passes
    // too.
    return Now() + kSlack >= until_;
  }
  bool DueAtEndOfFrame() const { return wait_ == Wait::Kind::EndOfFrame; }

  /// Runs to the next wait, entering and leaving awaited routines on the way.
  void Resume() {
    while (!Ended()) {
      const Routine::Handle routine = stack_.back();
      Routine::promise_type& promise = routine.promise();
      routine.resume();
      if (promise.error) {
        // An error in an awaited routine ends the whole task and is not passed on to the routine
        // awaiting it.
        Stop();
        Guarded([&] { std::rethrow_exception(promise.error); });
      } else if (routine.done()) {
        Pop();
      } else if (promise.inner) {
        // Cleared here, or the outer routine's next wait would push the finished inner one again.
        stack_.push_back(std::exchange(promise.inner, nullptr));
      } else {
        wait_ = promise.wait.kind;
        frame_ = Time::FrameCount();
        // `wait_` must be set by now, since `Now` picks the scaled or unscaled clock by it.
        until_ = Now() + promise.wait.seconds;
        return;
      }
    }
  }

 private:
  double Now() const { return wait_ == Wait::Kind::RealSeconds ? Time::UnscaledSinceStart() : Time::SinceStart(); }
  void Pop() {
    stack_.back().destroy();
    stack_.pop_back();
  }

  uint64_t id_;
  Ref<Component> owner_;
  std::vector<Routine::Handle> stack_;
  Wait::Kind wait_ = Wait::Kind::NextFrame;
  uint64_t frame_ = 0;
  double until_ = 0;
  bool stopped_ = false;
};

/// In the order of their ids.
std::vector<std::unique_ptr<Task>> tasks;
uint64_t lastId = 0;

Task* FindTask(uint64_t id) {
  // The binary search relies on ids that only grow and on erasing that keeps the order.
  const auto found = std::ranges::lower_bound(tasks, id, {}, &Task::id);
  return found != tasks.end() && (*found)->id() == id ? found->get() : nullptr;
}

void ResumeThose(bool (Task::*due)() const) {
  // Routines started on the way have run their first step already.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    // Goes by index because a resumed routine may start others and so reallocate the list. Nothing
    // may erase from it during the pass.
    if ((*tasks[i].*due)()) tasks[i]->Resume();
  }
}

}  // namespace

RoutineHandle::operator bool() const {
  const Task* task = FindTask(id_);
  return task && !task->Ended();
}

void RoutineHandle::Stop() {
  if (Task* task = FindTask(id_)) task->Stop();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.node().ActiveInHierarchy()) {
    Log("Routine not started: \"{}\" is inactive", owner.node().Name());
    return {};
  }
  // The task takes over the coroutine and destroys it. It lives on the heap, so the reference
  // survives further starts inside `Resume`.
  Task& task = *tasks.emplace_back(std::make_unique<Task>(++lastId, owner, std::exchange(routine.handle_, nullptr)));
  task.Resume();
  return RoutineHandle(task.id());
}

void Scheduler::StopAllOf(const Component& owner) {
  for (const auto& task : tasks) {
    if (task->owner() == &owner) task->Stop();
  }
}

void Scheduler::StopInactive() {
  for (const auto& task : tasks) {
    if (task->owner() && !task->owner()->node().ActiveInHierarchy()) task->Stop();
  }
}

void Scheduler::ResumeTimed() { ResumeThose(&Task::DueAfterUpdate); }

void Scheduler::ResumeAtEndOfFrame() { ResumeThose(&Task::DueAtEndOfFrame); }

void Scheduler::FreeEnded() { std::erase_if(tasks, std::mem_fn(&Task::Ended)); }

size_t Scheduler::Count() { return tasks.size(); }

}  // namespace ludrel
