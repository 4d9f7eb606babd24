#pragma once

#include "platform/clock.h"

namespace ludrel {

/// This machine's clocks. Both go on while it sleeps.
class SystemClock : public Clock {
 public:
  double SinceLaunch() const override;
  int64_t UnixMicroseconds() const override;
  int UtcOffsetAt(int64_t unixSeconds) const override;

  /// Makes both read so many seconds early, for telling the game late of something that happened then.
  void SetLag(double seconds) { lag_ = seconds; }

 private:
  static double SinceBoot();

  double launch_ = SinceBoot();
  double lag_ = 0;
};

}  // namespace ludrel
