/// Dates and durations as the save file spells them. `DateTime::ParseIso` reads the dates back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time_span.h"

namespace ludrel {

/// With all seven digits of the fraction, then "Z" for UTC or the device's offset for local time.
std::string DateText(DateTime date);

/// [-][d.]hh:mm:ss[.fffffff]
std::string DurationText(TimeSpan span);
std::optional<TimeSpan> ParseDuration(std::string_view text);

}  // namespace ludrel
