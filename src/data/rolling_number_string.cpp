/*
 * Turns a power-of-ten number into text. The player's form runs from `ToBigString` through
 * `RoundSmall` to `RollingNumberString::ToString`, which scales `Number` to one to three leading
 * digits and appends `Suffix`; from 1E93 on, `Suffix` hands over to `GetRollingNumberSuffix`.
 * `RollingNumber::ToString` is a separate path that gives plain or E notation without suffixes.
 */
#include "data/rolling_number_string.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/text/format.h"

namespace ludrel {
namespace {

constexpr int kLetters = 26;
constexpr std::array<const char*, 5> names = {"", "K", "M", "B", "T"};
constexpr std::array<int, 3> multiplier_exponents = {1, 10, 100};
// (5 + 26) * 3 = 93: the short names serve exponents 0 to 14, the doubled letters 15 to 92.
constexpr int64_t maxExponent = (names.size() + kLetters) * 3;

char Letter(char first, int64_t number) { return static_cast<char>(first + number % kLetters); }

std::string Suffix(int64_t exponent) {
  if (exponent >= maxExponent) return RollingNumberString::GetRollingNumberSuffix(exponent);
  const int64_t group = exponent / 3;
  // 1E15 is group 5 and gives "aa"; 1E92 is group 30 and gives "zz".
  return group < std::ssize(names) ? names[group] : std::string(2, Letter('a', group - std::ssize(names)));
}

}  // namespace

std::string RollingNumberString::ToString(RollingNumber rollingNumber, int precision) {
  if (rollingNumber.IsZero()) return "0";
  const int64_t exponent = rollingNumber.Exponent;
  // With precision 2, 1.2345E4 keeps 2 - 1 = 1 decimal: rint(1.2345 * 10 * 10) / 10 is 12.3, shown
  // as "12.3K".
  const int decimals = precision - static_cast<int>(exponent % 3);
  // Has to come before the lookup below, where a negative exponent could index outside the array.
  if (exponent < 0 || decimals < 0 || decimals > 15) throw std::logic_error("An amount cannot be shown this way");
  const double scale = std::pow(10.0, decimals);
  const double shown = std::rint(rollingNumber.Number * multiplier_exponents[exponent % 3] * scale) / scale;
  if (exponent < 3) return GeneralNumber(shown);
  return FormatArgument(shown).ToString("F" + std::to_string(decimals)) + Suffix(exponent);
}

std::string RollingNumberString::GetRollingNumberSuffix(int64_t exponent) {
  const int64_t number = (exponent - maxExponent) / 3;
  std::string suffix(1, Letter('a', number));
  // The - 1 is there because these letters have no zero digit: number 676 ends in 'a', then
  // columns 26 and 0 both give 'A', so "AAa".
  for (int64_t column = number / kLetters; column >= 0; column = column / kLetters - 1) {
    suffix.insert(suffix.begin(), Letter('A', column));
  }
  return suffix;
}

std::string RollingNumber::ToBigString(int precision) const {
  return RollingNumberString::ToString(RoundSmall(200), precision);
}

std::string RollingNumber::ToString(int startingExponent) const {
  if (Equals(ZERO())) return "0";
  if (Exponent > -startingExponent && Exponent < startingExponent) return GeneralNumber(GetDoubleIfPossible());
  return fmt::format("{}E{:+}", GeneralNumber(Number), Exponent);
}

}  // namespace ludrel
