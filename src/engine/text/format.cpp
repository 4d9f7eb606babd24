/*
 * Turns numbers into text and puts them into patterns. `FormatList` finds the placeholders and
 * hands each style to `FormatArgument::ToString`, which parses it into a `NumberStyle` and lets
 * `Styled` lay out the digits. The work is done with a decimal point throughout; `Localised` swaps
 * the separators as the last step.
 */
#include "engine/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/device.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

std::string General(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Zero is handled apart so that negative zero does not show a sign.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

struct NumberStyle {
  size_t digits = 1, decimals = 0, optionalDecimals = 0;
  bool thousands = false;
};

NumberStyle ParseStyle(std::string_view style) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(style.front())));
  if (letter == 'D' || letter == 'F' || letter == 'N') {
    uint8_t count = letter == 'D' ? 1 : 2;
    // Without a readable number the default stays: "N" gives two decimals, "F1" gives one.
    std::from_chars(style.data() + 1, style.data() + style.size(), count);
    return letter == 'D' ? NumberStyle{count} : NumberStyle{1, count, 0, letter == 'N'};
  }
  // A picture is judged by counting its signs: "0.##" asks for one digit, no fixed decimals and
  // two optional ones. Without a point, the fraction is empty.
  const std::string_view whole = style.substr(0, style.find('.')), fraction = style.substr(whole.size());
  const auto count = [](std::string_view part, char c) { return static_cast<size_t>(std::ranges::count(part, c)); };
  return {count(whole, '0'), count(fraction, '0'), count(fraction, '#'), count(whole, ',') > 0};
}

std::string Styled(double value, const NumberStyle& style) {
  if (!std::isfinite(value)) return General(value, 1);
  const size_t places = style.decimals + style.optionalDecimals;
  // Scaling leaves noise in the last digits, which must not decide where a half goes.
  const double scaled = std::round(std::stod(fmt::format("{:.15g}", std::abs(value) * std::pow(10, places))));
  // The value is now a whole number of its smallest places, padded so that there are digits to cut
  // off: 0.05 with "F2" becomes 5, then "005", then "0" and "05".
  std::string whole = fmt::format("{:0{}.0f}", scaled, places + style.digits);
  std::string fraction = whole.substr(whole.size() - places);
  whole.resize(whole.size() - places);
  while (fraction.size() > style.decimals && fraction.back() == '0') fraction.pop_back();
  // Commas go in from the right, so positions further left stay valid: "1234567", "1234,567",
  // "1,234,567".
  for (size_t at = whole.size(); style.thousands && at > 3;) whole.insert(at -= 3, 1, ',');
  // The sign is dropped when rounding leaves nothing: -0.04 with "F1" gives "0.0".
  return fmt::format("{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

/// Swaps the point and the comma where the player's locale does.
std::string Localised(std::string number) {
  if (!Host().device || !Host().device->UsesDecimalComma()) return number;
  // Both signs are swapped in one pass; two replacements in a row would turn the first sign back.
  for (char& c : number) c = c == '.' ? ',' : c == ',' ? '.' : c;
  return number;
}

}  // namespace

std::string GeneralNumber(float value) { return Localised(General(value, 7)); }

std::string GeneralNumber(double value) { return Localised(General(value, 15)); }

std::string FormatArgument::ToString(std::string_view style) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&value_)) {
    // Without a style, an integer never passes through a double, which would lose digits beyond
    // 2^53.
    return style.empty() ? std::to_string(*integer)
                         : Localised(Styled(static_cast<double>(*integer), ParseStyle(style)));
  }
  const auto* single = std::get_if<float>(&value_);
  const std::string general = single ? General(*single, 7) : General(std::get<double>(value_), 15);
  // Styling starts from the general text, so that 0.1f counts as 0.1 and not as 0.10000000149.
  // `strtod` also reads "NaN" and "Infinity" back.
  return Localised(style.empty() ? general : Styled(std::strtod(general.c_str(), nullptr), ParseStyle(style)));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  while (true) {
    const size_t open = pattern.find('{'), close = pattern.find('}', open);
    // This covers a missing opening brace too, since a search from `npos` finds nothing.
    if (close == std::string_view::npos) return text.append(pattern);
    text.append(pattern.substr(0, open));
    const std::string_view inside = pattern.substr(open + 1, close - open - 1);
    size_t index = 0;
    const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    const std::string_view rest = inside.substr(end - inside.data());
    if (error == std::errc() && index < arguments.size() && (rest.empty() || rest.front() == ':')) {
      text += arguments.begin()[index].ToString(rest.substr(rest.empty() ? 0 : 1));
      pattern.remove_prefix(close + 1);
    } else {
      // Only the brace is copied and the search resumes right behind it, so a placeholder further
      // in still counts: "{a {0}}" with 5 gives "{a 5}".
      text += '{';
      pattern.remove_prefix(open + 1);
    }
  }
}

}  // namespace ludrel
