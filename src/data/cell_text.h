#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the text of the balance tables, the same way in every locale.
namespace ludrel {

inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The finite number that the whole text spells.
template <typename Number>
std::optional<Number> ParseExactly(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

// A number as a spreadsheet may write it: "1,000", "(5)", "5-", "2.0", "1E3".
std::optional<int> ParseIntCell(std::string_view text);
std::optional<float> ParseFloatCell(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ParseBoolCell(std::string_view text);

/// The cells of each line that has any content. A quoted cell may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> SplitCsv(std::string_view text);

}  // namespace ludrel
