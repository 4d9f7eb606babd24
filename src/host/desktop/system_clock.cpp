#include "host/desktop/system_clock.h"

#include <cmath>
#include <ctime>

namespace ludrel {

double SystemClock::SinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double SystemClock::SinceLaunch() const { return SinceBoot() - launch_ - lag_; }

int64_t SystemClock::UnixMicroseconds() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1'000'000 + now.tv_nsec / 1000 - std::llround(lag_ * 1e6);
}

int SystemClock::UtcOffsetAt(int64_t unixSeconds) const {
  const time_t moment = unixSeconds;
  tm local{};
  // Dates are written with offsets of whole minutes, which those of past centuries are not.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff / 60 * 60) : 0;
}

}  // namespace ludrel
