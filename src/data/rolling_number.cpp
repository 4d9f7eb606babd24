/*
 * Does the arithmetic of amounts held as a mantissa and a power of ten. Results pass through
 * Create, which leads to SnapAndNormalise and Normalise unless the mantissa is already in range,
 * so those two settle drift, NaN and infinity for the other methods. Exponents are bounded before
 * they are added or subtracted, which keeps the 64-bit sums from overflowing.
 */
#include "data/rolling_number.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

#include "data/cell_text.h"

namespace ludrel {
namespace {

constexpr int kMaxDecimals = 15;
constexpr double kRootOfTen = 3.1622776601683795;

/// 1E0 down to 1E-18. Anything smaller vanishes when it is added to a mantissa.
constexpr std::array<double, 19> kFractions = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8, 1e-9,
                                               1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18};

double PowerOfTen(int64_t exponent) { return std::pow(10.0, static_cast<double>(exponent)); }

double RoundAwayFromZero(double number, int decimals) {
  const double scale = PowerOfTen(decimals);
  return std::round(number * scale) / scale;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// Zero and NaN become plain zero, and infinity becomes the largest double, since the second loop
// would never end on it. For example, 0.05 with exponent 3 becomes 5 with exponent 1.
RollingNumber RollingNumber::Normalise(double number, int64_t exponent) {
  if (number == 0 || std::isnan(number)) return {};
  if (std::isinf(number)) number = std::copysign(std::numeric_limits<double>::max(), number);
  exponent = Bounded(exponent);
  for (; std::fabs(number) < 1; --exponent) number *= 10;
  for (; std::fabs(number) >= 10; ++exponent) number *= 0.1;  // Dividing would change the last bit of saved amounts.
  return {number, exponent};
}

RollingNumber RollingNumber::SnapAndNormalise(double number, int64_t exponent) {
  if (exponent == 0) {
    // Clears the drift of earlier steps: 2.9999 becomes 3, and 0.0004 becomes 0. For an infinity
    // the fraction is NaN, both tests fail and Normalise deals with it.
    const double fraction = std::fabs(number - std::trunc(number));
    if (fraction < 0.001 || fraction > 0.999) number = std::rint(number);
  }
  return Normalise(number, exponent);
}

RollingNumber RollingNumber::Sum(RollingNumber base, RollingNumber addend) {
  if (addend.Equals(ZERO())) return base;
  const int64_t gap = Bounded(base.Exponent) - Bounded(addend.Exponent);
  // Brings the addend to the base's exponent: for 1.5E3 + 2E1 the gap is 2, so 1.5 + 2 * 0.01
  // gives 1.52E3. From a gap of 19 on the addend counts as nothing.
  const double scale = gap >= 0 && gap < std::ssize(kFractions) ? kFractions[gap] : gap < 0 ? PowerOfTen(-gap) : 0;
  return Create(base.Number + addend.Number * scale, base.Exponent);
}

RollingNumber RollingNumber::Quotient(RollingNumber a, RollingNumber b) {
  if (b.IsZero()) throw std::domain_error("An amount was divided by zero");
  return Create(a.Number / b.Number, Bounded(a.Exponent) - Bounded(b.Exponent));
}

RollingNumber RollingNumber::Parse(std::string_view scientific) {
  std::string text(scientific);
  // A comma is a decimal mark, not a separator of thousands: "1,500" reads as 1.5.
  ReplaceAll(text, ",", ".");
  ReplaceAll(text, "+", "");
  ReplaceAll(text, "\u0415", "E");  // The Cyrillic letter that looks the same.
  const size_t mark = text.find('E');
  const std::optional<double> mantissa = ParseExactly<double>(Trim(std::string_view(text).substr(0, mark)));
  const std::optional<int64_t> exponent =
      mark == std::string::npos ? 0 : ParseExactly<int64_t>(Trim(std::string_view(text).substr(mark + 1)));
  if (!mantissa || !exponent) throw std::invalid_argument("\"" + std::string(scientific) + "\" is not a number");
  return Create(*mantissa, *exponent);
}

RollingNumber RollingNumber::RoundSmall(int maxExponent) const {
  if (std::max<int64_t>(Exponent, 0) > maxExponent) return *this;
  if (Exponent < 0) return std::round(GetDoubleIfPossible());
  // As many decimals as the exponent leave whole units: 1.2345E2 is rounded to 1.23E2, which is
  // 123.
  return Round(static_cast<int>(std::min<int64_t>(Exponent, kMaxDecimals)));
}

RollingNumber RollingNumber::Round(int precision) const {
  return Create(RoundAwayFromZero(Number, precision), Exponent);
}

RollingNumber RollingNumber::Pow(double exponent) const {
  const auto limit = static_cast<double>(kExponentLimit);
  const double power = std::clamp(static_cast<double>(Exponent) * exponent, -limit, limit);
  if (std::isnan(power)) return {};
  const double fraction = std::fmod(power, 1);
  // The power of ten may have a fraction, which moves into the mantissa: 4E3 to the power 0.5 has
  // power 1.5, giving 2 * 3.162 with exponent 1, about 63.2.
  const double mantissa = std::pow(Number, exponent) * std::pow(10.0, fraction);
  if (std::isinf(mantissa) && std::isfinite(exponent) && std::fabs(exponent) > 1) {
    // The mantissa alone can overflow, as 9 to the power 400 does. Half the power is taken and
    // squared, which keeps the size in the exponent.
    const RollingNumber root = Pow(exponent / 2);
    return root * root;
  }
  return Create(mantissa, static_cast<int64_t>(power - fraction));
}

RollingNumber RollingNumber::Sqrt() const {
  // The shift rounds down for negative exponents too, so an odd one always leaves a single ten
  // over for the root: -3 becomes -2, where a division would give -1.
  return Create(std::sqrt(Number) * (Exponent % 2 != 0 ? kRootOfTen : 1), Exponent >> 1);
}

double RollingNumber::GetDoubleIfPossible() const {
  // 307 is the last exponent at which any mantissa below 10 still fits a double.
  if (Exponent > 307) return std::numeric_limits<double>::infinity();
  if (Exponent < 0) return Number * PowerOfTen(Exponent);
  double value = Number;
  for (int64_t i = 0; i < Exponent; ++i) value *= 10;
  return value;
}

float RollingNumber::GetFloat(RollingNumber n) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The clamp comes before the cast, because converting a double beyond the range of float is
  // undefined.
  return n.IsZero() ? 0 : static_cast<float>(std::clamp(n.Number * PowerOfTen(n.Exponent), -kLargest, kLargest));
}

}  // namespace ludrel
