#pragma once

#include <functional>

namespace ludrel {

/// The rating prompt: decides when the player should be asked for a rating, and hears the answer.
class Rating {
 public:
  virtual ~Rating() = default;
  /// Replaces the previous listener.
  virtual void SetPromptListener(std::function<void()> listener) = 0;
  virtual void RateNow() = 0;
  virtual void RemindLater() = 0;
  virtual void Decline() = 0;
};

}  // namespace ludrel
