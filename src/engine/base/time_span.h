/*
 * Holds lengths of time and converts them to and from seconds, minutes and hours. The factories,
 * sums and differences end in FromTicks, which clamps; two spans within its limit can therefore be
 * added without overflowing 64 bits.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

#include "engine/base/date_time.h"

namespace ludrel {

/// A signed length of time in ticks of 100 ns, at most the whole range of `DateTime` either way.
struct TimeSpan {
  int64_t ticks = 0;

  static TimeSpan FromTicks(int64_t count) { return {std::clamp(count, -DateTime::kMaxTicks, DateTime::kMaxTicks)}; }
  static TimeSpan FromSeconds(double seconds) {
    constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
    // NaN would pass through the clamp and has no meaningful rounding, so it becomes a zero span.
    if (std::isnan(seconds)) return {};
    return FromTicks(std::llround(std::clamp(seconds * DateTime::kTicksPerSecond, -kLimit, kLimit)));
  }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

  double TotalSeconds() const { return static_cast<double>(ticks) / DateTime::kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }

  // The parts as a clock shows them, each with the sign of the whole.
  int Days() const { return static_cast<int>(ticks / DateTime::kTicksPerDay); }
  // Integer division and remainder round toward zero: -90,061 seconds are -25 whole hours, which
  // show as -1 day and -1 hour, then -1 minute and -1 second.
  int Hours() const { return static_cast<int>(ticks / DateTime::kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / DateTime::kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / DateTime::kTicksPerSecond % 60); }

  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks + b.ticks); }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return FromTicks(a.ticks - b.ticks); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;
};

// Needs no clamp, since two readings within the range of DateTime differ by at most kMaxTicks.
inline TimeSpan operator-(DateTime later, DateTime earlier) { return {later.ticks - earlier.ticks}; }

}  // namespace ludrel
