#pragma once

#include <cstdint>
#include <string>

#include "data/rolling_number.h"

namespace ludrel {

/// Words an amount for the player: up to three digits, some decimals, and a suffix for each power of a thousand.
struct RollingNumberString {
  RollingNumberString() = delete;

  /// `precision` is the number of decimals after one leading digit. Throws std::logic_error for a negative exponent,
  /// and for a precision that leaves fewer than 0 or more than 15 decimals.
  static std::string ToString(RollingNumber rollingNumber, int precision);
  /// The suffix from 1E93 on: "Aa" to "Az", "Ba" and so on to "Zz", then "AAa".
  static std::string GetRollingNumberSuffix(int64_t exponent);
};

}  // namespace ludrel
