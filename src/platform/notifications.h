#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ludrel {

struct Notification {
  using Rgba = std::array<std::uint8_t, 4>;

  int kind = 0;
  std::int64_t delay_seconds = 0;
  /// Zero for a notification that is shown once.
  std::int64_t repeat_seconds = 0;
  std::string title;
  std::string message;
  Rgba color = {};
  bool sound = false;
  bool vibrate = false;
  bool lights = false;
  std::string large_icon;
};

/// The device's local notifications. A new one replaces the pending one of its kind.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int kind) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace ludrel
