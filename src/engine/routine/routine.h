#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace ludrel {

class Component;

/// What a routine waits for: `co_await Seconds(1)`. Every wait lasts at least until a later point of the frame loop.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
/// The end of this frame; asked for there, the end of the next.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Scaled seconds, and at least until the next frame.
constexpr Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Seconds that ignore the time scale.
constexpr Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// A coroutine that runs across frames; `Component::StartRoutine` sets it going. It can await a `Wait` or another
/// routine, and nothing else. Take parameters by value, and never make one of a lambda that captures.
///
/// A routine that is a member of a tracked object ends with that object, whichever component runs it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
    promise_type(Self& object, Args&...) {
      if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>) self = object.lifeline();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = std::exchange(routine.handle_, nullptr);
      return {};
    }

    Lifeline self;
    Wait wait;
    /// The routine just awaited, until the scheduler takes it over.
    Handle inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names a started routine, so that it can be stopped. True while the routine runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  explicit operator bool() const;
  /// Safe on an empty handle, on a routine that has ended, and from inside the routine itself.
  void Stop();

 private:
  friend class Scheduler;
  explicit RoutineHandle(uint64_t id) : id_(id) {}

  uint64_t id_ = 0;
};

}  // namespace ludrel
