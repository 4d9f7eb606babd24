#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ludrel {

/// A number in its general form: up to 7 significant digits for a float and 15 for a double, without trailing zeros,
/// and with an exponent ("1E+15") only where those digits do not reach. Like every number here, it takes the decimal
/// separator of the device's locale.
std::string GeneralNumber(float value);
std::string GeneralNumber(double value);

/// A value for a placeholder: a number, a text, or anything with a `ToString()`.
class FormatArgument {
 public:
  template <std::integral T>
  FormatArgument(T value) : value_(static_cast<int64_t>(value)) {}
  FormatArgument(bool value) : value_(std::string(value ? "True" : "False")) {}
  FormatArgument(float value) : value_(value) {}
  FormatArgument(double value) : value_(value) {}
  FormatArgument(const char* value) : value_(std::string(value)) {}
  FormatArgument(std::string_view value) : value_(std::string(value)) {}
  FormatArgument(std::string value) : value_(std::move(value)) {}
  template <class T>
  requires requires(const T& value) { value.ToString(); }
  FormatArgument(const T& value) : value_(std::string(value.ToString())) {}

  /// `style` is empty, "D2" (padded digits), "F1" (decimals), "N0" (decimals and thousands) or a picture such as "00"
  /// or "0.##". Halves round away from zero.
  std::string ToString(std::string_view style) const;

 private:
  std::variant<int64_t, float, double, std::string> value_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the numbered placeholders of a text: "{0}", or "{1:00}" with a style. One without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArgument(args)...});
}

}  // namespace ludrel
