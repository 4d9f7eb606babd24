#pragma once

#include <cstdint>

namespace ludrel {

/// The device's two clocks: one that only runs forward, and the wall clock, which the player can set.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the launch, time spent in the background included.
  virtual double SinceLaunch() const = 0;
  /// The wall clock, in microseconds since the start of 1970 (UTC).
  virtual int64_t UnixMicroseconds() const = 0;
  /// How many seconds local time is ahead of UTC at the given moment.
  virtual int UtcOffsetAt(int64_t unixSeconds) const = 0;
};

}  // namespace ludrel
