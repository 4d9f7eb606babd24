/*
 * Converts a tick count to and from calendar parts, ISO text and Unix time, and moves readings
 * between UTC and local time. Text is cut into calendar parts, which FromCalendar checks and turns
 * into ticks; ToIso goes the other way through Calendar. A change of zone shifts the ticks by the
 * offset that the host's clock reports and replaces the kind. Those shifts pass through
 * AddSeconds, which holds the result inside the valid range.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/clock.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;

// The offset is in seconds, positive where local time is ahead of UTC. Without a clock it is 0, so
// local and UTC readings then agree.
int UtcOffsetAt(DateTime utc) {
  return Host().clock ? Host().clock->UtcOffsetAt(utc.UnixMicroseconds() / 1'000'000) : 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the text starts like the pattern, in which "0" stands for any digit.
bool StartsLike(std::string_view text, std::string_view pattern) {
  // The length test has to come first, since std::equal reads as many characters of the text as
  // the pattern has.
  return text.size() >= pattern.size() &&
         std::equal(pattern.begin(), pattern.end(), text.begin(),
                    [](char want, char c) { return want == '0' ? IsDigit(c) : want == c; });
}

int Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (const char digit : text.substr(at, count)) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace

DateTime DateTime::UtcNow() { return FromUnixMicroseconds(Host().clock->UnixMicroseconds()); }

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::FromUnixMicroseconds(int64_t microseconds) {
  // Clamping before the multiplication keeps it from overflowing and the ticks between 0 and
  // kMaxTicks.
  const int64_t inRange = std::clamp(microseconds, -kUnixEpochTicks / 10, (kMaxTicks - kUnixEpochTicks) / 10);
  return {kUnixEpochTicks + inRange * 10, DateTimeKind::Utc};
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& time, DateTimeKind kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Rules out values that the narrow chrono month and day types could not hold. A date such as 31
  // April passes here and fails at ok().
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59) ||
      !within(time.fraction, 0, kTicksPerSecond - 1)) {
    return std::nullopt;
  }
  const auto date = std::chrono::year(time.year) / time.month / time.day;
  if (!date.ok()) return std::nullopt;
  const int64_t day = std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
  const int64_t second = time.hour * 3600 + time.minute * 60 + time.second;
  return DateTime{day * kTicksPerDay + second * kTicksPerSecond + time.fraction, kind};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  constexpr std::string_view kDateAndTime = "0000-00-00T00:00:00";
  if (!StartsLike(text, kDateAndTime)) return std::nullopt;
  CalendarTime time{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                    Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
  text.remove_prefix(kDateAndTime.size());
  if (StartsLike(text, ".0")) {
    text.remove_prefix(1);
    // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits the worth is 0, so
    // further digits are consumed without effect.
    for (int worth = kTicksPerSecond / 10; StartsLike(text, "0"); worth /= 10) {
      time.fraction += Digits(text, 0, 1) * worth;
      text.remove_prefix(1);
    }
  }
  if (text.empty()) return FromCalendar(time, DateTimeKind::Unspecified);
  const auto utc = FromCalendar(time, DateTimeKind::Utc);
  if (!utc || text == "Z") return utc;
  if (text.size() != 6 || !(StartsLike(text, "+00:00") || StartsLike(text, "-00:00"))) return std::nullopt;
  const int offset = Digits(text, 1, 2) * 3600 + Digits(text, 4, 2) * 60;
  // The offset tells how far the written time is ahead of UTC, so it is taken away: 12:00 at
  // +02:00 is 10:00 UTC.
  return utc->AddSeconds(text[0] == '+' ? -offset : offset).ToLocal();
}

CalendarTime DateTime::Calendar() const {
  const std::chrono::year_month_day date{
      std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kUnixEpochDay))};
  const int second = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          second / 3600,
          second / 60 % 60,
          second % 60,
          static_cast<int>(ticks % kTicksPerSecond)};
}

std::string DateTime::ToIso() const {
  const CalendarTime time = Calendar();
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                                 time.minute, time.second);
  if (time.fraction != 0) {
    text += fmt::format(".{:07}", time.fraction);
    // A fraction of 2,500,000 is written as .2500000 and cut to .25. A zero fraction must not get
    // here, as it would leave a bare dot.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (kind == DateTimeKind::Utc) text += 'Z';
  if (kind == DateTimeKind::Local) {
    const int minutes = UtcOffsetAt(ToUtc()) / 60;
    text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
  }
  return text;
}

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr double kWholeRange = static_cast<double>(kMaxTicks);
  if (std::isnan(seconds)) return *this;
  // Clamped while still a double, because llround gives no dependable result beyond 64 bits. The
  // sum below cannot overflow, as twice kMaxTicks still fits.
  const int64_t change = std::llround(std::clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange));
  return {std::clamp<int64_t>(ticks + change, 0, kMaxTicks), kind};
}

DateTime DateTime::ToUtc() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset belongs to a moment in UTC, which is first estimated with the offset at this reading.
  const DateTime estimate = AddSeconds(-UtcOffsetAt(*this));
  // Say the offset rises from 1 to 2 hours at 01:00 UTC. The local reading 01:30 is first tried
  // with 2 hours, which gives 23:30 the day before; the offset there is 1 hour, so the result is
  // 00:30 UTC.
  return {AddSeconds(-UtcOffsetAt(estimate)).ticks, DateTimeKind::Utc};
}

DateTime DateTime::ToLocal() const {
  if (kind == DateTimeKind::Local) return *this;
  return {AddSeconds(UtcOffsetAt(*this)).ticks, DateTimeKind::Local};
}

}  // namespace ludrel
