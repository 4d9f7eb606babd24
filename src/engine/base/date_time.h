#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ludrel {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date as a calendar and a clock show it.
struct CalendarTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  /// Ticks within the second.
  int fraction = 0;
};

/// A reading of a clock between the years 1 and 9999, in ticks of 100 ns; the default is the first. Comparing and
/// subtracting look at the readings alone and ignore the kinds. Arithmetic stops at the ends of the range.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime UtcNow();
  static DateTime Now();
  static DateTime FromUnixMicroseconds(int64_t microseconds);
  /// Nothing for a date that does not exist.
  static std::optional<DateTime> FromCalendar(const CalendarTime& time, DateTimeKind kind);
  /// Reads "2027-01-01T12:00:00", with an optional fraction, then "Z" (UTC), an offset (converted to local time) or
  /// nothing (unspecified).
  static std::optional<DateTime> ParseIso(std::string_view text);

  CalendarTime Calendar() const;
  /// Midnight at the start of the day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }
  /// The form that `ParseIso` reads, the fraction without trailing zeros.
  std::string ToIso() const;
  int64_t UnixMicroseconds() const { return (ticks - kUnixEpochTicks) / 10; }

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }
  /// An unspecified reading counts as local.
  DateTime ToUtc() const;
  /// An unspecified reading counts as UTC.
  DateTime ToLocal() const;

  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace ludrel
