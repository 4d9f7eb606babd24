#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace ludrel {

/// What an object shares with those who refer to it, and which outlives it for as long as they do.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_ && --state_->holders == 0) Free(state_);
  }

  bool Alive() const { return state_ && state_->alive; }
  /// Whether it was ever tied to an object.
  bool Tied() const { return state_ != nullptr; }

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  static void Free(State* state);

  State* state_ = nullptr;
};

/// Base of everything that can be referred to weakly and can own callbacks. A copy is a new object with a life of its
/// own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }

  const Lifeline& lifeline() const { return lifeline_; }

 protected:
  ~Tracked() { EndLife(); }
  /// Turns every reference to this object null.
  void EndLife() { lifeline_.state_->alive = false; }

 private:
  Lifeline lifeline_;
};

[[noreturn]] void ThrowNullRef(const char* where);

/// A weak reference that turns null when its object is destroyed. Using a null one throws, which ends the callback or
/// routine at hand with a log line and leaves the rest of the game running.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), lifeline_(object ? object->lifeline() : Lifeline()) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifeline_.Alive() ? object_ : nullptr; }
  explicit operator bool() const { return lifeline_.Alive(); }
  T* operator->() const {
    if (!lifeline_.Alive()) ThrowNullRef(__PRETTY_FUNCTION__);
    return object_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* object_ = nullptr;
  Lifeline lifeline_;
};

/// Gives a class its `Instance()`, which is null before one registers and after it is destroyed.
template <class T>
class Singleton {
 public:
  static const Ref<T>& Instance() { return Slot(); }

 protected:
  static void SetInstance(T* instance) { Slot() = instance; }

 private:
  static Ref<T>& Slot() {
    static Ref<T> instance;
    return instance;
  }
};

}  // namespace ludrel
