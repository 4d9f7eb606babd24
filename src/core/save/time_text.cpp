/*
 * Writes dates and durations as text of fixed form, and reads the durations back. The parser works
 * from left to right: `Take` and `TakeDigits` each remove what they recognise from the front of
 * the view, so the order of the calls is the grammar. Whatever remains at the end makes the text
 * invalid.
 */
#include "core/save/time_text.h"

#include <fmt/core.h>

#include <cstdlib>

namespace ludrel {
namespace {

// Leaves the text untouched when the sign is not there, so optional parts can simply be tried.
bool Take(std::string_view& text, char sign) {
  if (!text.starts_with(sign)) return false;
  text.remove_prefix(1);
  return true;
}

/// Removes up to seven leading digits. As a fraction they are padded to seven. Negative when there are none.
int64_t TakeDigits(std::string_view& text, bool as_fraction = false) {
  const auto at_digit = [&] { return !text.empty() && text.front() >= '0' && text.front() <= '9'; };
  if (!at_digit()) return -1;
  int64_t number = 0;
  // As a fraction, "5" becomes 5000000; otherwise it is 5. An eighth digit stays in the text,
  // where `ParseDuration` then fails on it.
  for (int place = 0; place < 7 && (as_fraction || at_digit()); ++place) {
    number *= 10;
    if (!at_digit()) continue;
    number += text.front() - '0';
    text.remove_prefix(1);
  }
  return number;
}

}  // namespace

std::string DateText(DateTime date) {
  const CalendarTime t = date.Calendar();
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", t.year, t.month, t.day, t.hour, t.minute,
                                 t.second, t.fraction);
  // A date that is neither UTC nor local gets no suffix.
  if (date.kind == DateTimeKind::Utc) text += 'Z';
  if (date.kind == DateTimeKind::Local) {
    // Local 15:00 that is 12:30 in UTC gives "+02:30". The sign comes from the whole offset
    // because the hours may be 0, as in "-00:30".
    const TimeSpan offset = date - date.ToUtc();
    text += fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                        std::abs(offset.Minutes()));
  }
  return text;
}

std::string DurationText(TimeSpan span) {
  std::string text = span.ticks < 0 ? "-" : "";
  // The sign is already written, so the parts below must not carry it again. One day, 2:03:04 and
  // a half second becomes "1.02:03:04.5000000".
  span.ticks = std::abs(span.ticks);
  if (span.Days() > 0) text += fmt::format("{}.", span.Days());
  text += fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
  if (const int64_t fraction = span.ticks % DateTime::kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

std::optional<TimeSpan> ParseDuration(std::string_view text) {
  const bool negative = Take(text, '-');
  // Whether this number means days or hours is known only after the next character: a dot makes it
  // days, as in "1.02:03:04".
  const int64_t first = TakeDigits(text);
  const bool has_days = Take(text, '.');
  const int64_t days = has_days ? first : 0;
  const int64_t hours = has_days ? TakeDigits(text) : first;
  const int64_t minutes = Take(text, ':') ? TakeDigits(text) : -1;
  const int64_t seconds = Take(text, ':') ? TakeDigits(text) : -1;
  const int64_t fraction = Take(text, '.') ? TakeDigits(text, true) : 0;
  // A missing number is -1 wherever it occurs, so the minimum finds it. Days and fraction are
  // optional and count as 0 when absent.
  if (!text.empty() || std::min({days, hours, minutes, seconds, fraction}) < 0) return std::nullopt;
  // A full day has to be written as days: "24:00:00" is refused, "1.00:00:00" is read.
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // Seven digits of days still fit.
  const int64_t ticks = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * DateTime::kTicksPerSecond + fraction;
  return TimeSpan::FromTicks(negative ? -ticks : ticks);
}

}  // namespace ludrel
