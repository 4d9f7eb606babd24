#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace ludrel {

/// A call to be made later on behalf of an owner, and dropped if the owner is gone by then. Write `{this, [this]
/// {...}}` or `{popup, &FarmPopup::OnClick}`; only a function that captures nothing needs no owner. Calling an empty or
/// dropped callback does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::convertible_to<void (*)(Args...)> F>
  Callback(F function) : function_(function) {}

  template <std::derived_from<Tracked> Owner, class F>
  Callback(Owner* owner, F function) {
    if (!owner) return;
    owner_ = owner->lifeline();
    if constexpr (std::is_member_function_pointer_v<F>) {
      function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      function_ = std::move(function);
    }
  }
  template <std::derived_from<Tracked> Owner, class F>
  Callback(Owner& owner, F function) : Callback(&owner, std::move(function)) {}
  template <class Owner, class F>
  Callback(const Ref<Owner>& owner, F function) : Callback(owner.get(), std::move(function)) {}

  /// For a function that captures only values and references of the weak kind.
  template <class F>
  static Callback Unowned(F function) {
    Callback callback;
    callback.function_ = std::move(function);
    return callback;
  }

  explicit operator bool() const { return function_ && (!owner_.Tied() || owner_.Alive()); }
  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // The call may overwrite this very callback.
    function(std::forward<Args>(args)...);
  }

 private:
  Lifeline owner_;
  std::function<void(Args...)> function_;
};

using Action = Callback<>;

/// An event with any number of listeners, each of which leaves with its owner.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& other) { return !other; });
    listeners_.push_back(std::move(listener));
  }
  void Clear() { listeners_.clear(); }
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace ludrel
