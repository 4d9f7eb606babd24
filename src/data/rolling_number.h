#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ludrel {

/// Every amount in the game: a mantissa times a power of ten, good for about 15 digits at any size. Operations return
/// the normal form: 1 <= |Number| < 10, or zero with exponent 0. They never yield an infinity or a NaN.
struct RollingNumber {
  double Number = 0;
  int64_t Exponent = 0;

  constexpr RollingNumber() = default;
  /// Takes both members as they are, without normalising.
  constexpr RollingNumber(double number, int64_t exponent) : Number(number), Exponent(exponent) {}
  RollingNumber(double number) : RollingNumber(Create(number, 0)) {}
  template <std::integral Integer>
  RollingNumber(Integer number) : RollingNumber(static_cast<double>(number)) {}

  /// With exponent 0, a number within 0.001 of an integer snaps to it.
  static RollingNumber Create(double number, int64_t exponent) {
    return exponent != 0 && IsMantissa(number) ? RollingNumber(number, exponent) : SnapAndNormalise(number, exponent);
  }
  static constexpr RollingNumber ZERO() { return {}; }
  /// Reads "250", "1.5E12" or "1,5E+12". Throws std::invalid_argument for anything that is not a number.
  static RollingNumber Parse(std::string_view scientific);

  static RollingNumber Max(RollingNumber a, RollingNumber b) { return a >= b ? a : b; }
  static RollingNumber Min(RollingNumber a, RollingNumber b) { return b >= a ? a : b; }
  static RollingNumber Pow(RollingNumber number, double exponent) { return number.Pow(exponent); }
  static RollingNumber Sqrt(RollingNumber number) { return number.Sqrt(); }
  /// Capped above at the largest finite float.
  static float GetFloat(RollingNumber n);

  bool IsZero() const { return Number == 0; }
  /// Rounds to whole units, halves away from zero, unless the exponent is above `maxExponent`.
  RollingNumber RoundSmall(int maxExponent) const;
  /// Rounds the mantissa to `precision` decimals, halves away from zero.
  RollingNumber Round(int precision) const;
  RollingNumber Pow(double exponent) const;
  RollingNumber Sqrt() const;
  /// Infinity from 1E308 on.
  double GetDoubleIfPossible() const;

  /// 1, 0 or -1. Not a strict ordering: amounts that differ only after the third decimal answer -1 both ways.
  int CompareTo(RollingNumber another) const { return *this > another ? 1 : *this == another ? 0 : -1; }
  bool Equals(RollingNumber another) const { return Number == another.Number && Exponent == another.Exponent; }

  /// The text that players see, such as "12.3K". `precision` is 2 or more.
  std::string ToBigString(int precision) const;
  std::string ToString() const { return ToBigString(2); }
  /// Plain while the exponent's magnitude is below `startingExponent`, scientific from there on.
  std::string ToString(int startingExponent) const;

  RollingNumber operator-() const { return Create(-Number, Exponent); }
  friend RollingNumber operator+(RollingNumber a, RollingNumber b) {
    return a.Exponent < b.Exponent ? Sum(b, a) : Sum(a, b);
  }
  friend RollingNumber operator-(RollingNumber a, RollingNumber b) {
    return a.Exponent < b.Exponent ? Sum(-b, a) : Sum(a, -b);
  }
  friend RollingNumber operator*(RollingNumber a, RollingNumber b) {
    return Create(a.Number * b.Number, Bounded(a.Exponent) + Bounded(b.Exponent));
  }
  /// Throws std::domain_error when `b` is zero.
  friend RollingNumber operator/(RollingNumber a, RollingNumber b) { return Quotient(a, b); }
  RollingNumber& operator+=(RollingNumber other) { return *this = *this + other; }
  RollingNumber& operator-=(RollingNumber other) { return *this = *this - other; }
  RollingNumber& operator*=(RollingNumber other) { return *this = *this * other; }
  RollingNumber& operator/=(RollingNumber other) { return *this = *this / other; }
  RollingNumber& operator++() { return *this += 1; }
  RollingNumber& operator--() { return *this -= 1; }

  // The order and `!=` see three decimals of the mantissa, `==` sees all: `!=` is not the negation of `==`.
  friend bool operator>(RollingNumber a, RollingNumber b) { return Order(a, b) > 0; }
  friend bool operator>=(RollingNumber a, RollingNumber b) { return Order(a, b) >= 0; }
  friend bool operator<(RollingNumber a, RollingNumber b) { return b > a; }
  friend bool operator<=(RollingNumber a, RollingNumber b) { return b >= a; }
  friend bool operator==(RollingNumber a, RollingNumber b) { return a.Normalised().Equals(b.Normalised()); }
  friend bool operator!=(RollingNumber a, RollingNumber b) {
    a = a.Normalised();
    b = b.Normalised();
    return a.Exponent != b.Exponent || Thousandths(a.Number) != Thousandths(b.Number);
  }

 private:
  /// Exponents are held within this before arithmetic, so that no saved value can overflow it.
  static constexpr int64_t kExponentLimit = 1'000'000'000'000'000'000;

  static constexpr int64_t Bounded(int64_t exponent) {
    return exponent > kExponentLimit ? kExponentLimit : exponent < -kExponentLimit ? -kExponentLimit : exponent;
  }
  static bool IsMantissa(double number) { return std::fabs(number) >= 1 && std::fabs(number) < 10; }
  static double Thousandths(double mantissa) { return std::rint(mantissa * 1000); }
  static RollingNumber Normalise(double number, int64_t exponent);
  static RollingNumber SnapAndNormalise(double number, int64_t exponent);
  static RollingNumber Sum(RollingNumber base, RollingNumber addend);
  static RollingNumber Quotient(RollingNumber a, RollingNumber b);

  RollingNumber Normalised() const { return IsMantissa(Number) ? *this : Normalise(Number, Exponent); }

  /// Positive when `a` is the greater, negative when `b` is.
  static double Order(RollingNumber a, RollingNumber b) {
    a = a.Normalised();
    b = b.Normalised();
    if (a.IsZero() || b.IsZero()) return a.Number - b.Number;
    if (a.Exponent != b.Exponent) return a.Exponent > b.Exponent ? a.Number : -b.Number;
    return Thousandths(a.Number) - Thousandths(b.Number);
  }
};

}  // namespace ludrel
