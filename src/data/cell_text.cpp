/*
 * Turns spreadsheet text into typed values. SplitCsv cuts a whole table into cells, and the three
 * cell parsers each read one. The two numeric ones share ParseNumberCell, which strips signs and
 * currency marks and parses a double, and then check that it fits their type. Unreadable cells
 * give an empty optional, not an exception.
 */
#include "data/cell_text.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

namespace ludrel {
namespace {

/// Removes the mark, and the blanks beside it, from the front or else the back of the text.
bool TakeMark(std::string_view& text, std::string_view mark) {
  const bool in_front = text.starts_with(mark);
  if (!in_front && !text.ends_with(mark)) return false;
  text = Trim(text.substr(in_front ? mark.size() : 0, text.size() - mark.size()));
  return true;
}

std::optional<double> ParseNumberCell(std::string_view text) {
  constexpr std::string_view kCurrencySign = "\u00a4";
  text = Trim(text);
  const bool had_currency = TakeMark(text, kCurrencySign);
  // A lone "(" does not pass, so the text has at least two characters here. "(5)" becomes -5.
  bool negative = text.starts_with('(') && text.ends_with(')');
  if (negative) {
    text = Trim(text.substr(1, text.size() - 2));
  } else if (!TakeMark(text, "+")) {
    negative = TakeMark(text, "-");
  }
  if (!had_currency) TakeMark(text, kCurrencySign);
  // A second minus, as in "--5" or "(-5)", would parse and turn the value positive; a leading
  // comma would vanish in the erase below.
  if (text.starts_with('-') || text.starts_with(',')) return std::nullopt;

  // Commas are dropped only before the point or exponent: "1,000.5" becomes 1000.5, but "1.0,5"
  // fails.
  const size_t whole_end = std::min(text.find_first_of(".eE"), text.size());
  std::string plain(text.substr(0, whole_end));
  std::erase(plain, ',');
  plain += text.substr(whole_end);
  const std::optional<double> value = ParseExactly<double>(plain);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// Casting a double outside the target's range is undefined, so callers check this first.
template <typename Number>
bool Fits(double value) {
  return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

}  // namespace

std::optional<int> ParseIntCell(std::string_view text) {
  const std::optional<double> value = ParseNumberCell(text);
  if (!value || !Fits<int>(*value) || *value != std::trunc(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<float> ParseFloatCell(std::string_view text) {
  const std::optional<double> value = ParseNumberCell(text);
  if (!value || !Fits<float>(*value)) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<bool> ParseBoolCell(std::string_view text) {
  std::string word(Trim(text));
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::vector<std::vector<std::string>> SplitCsv(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\ufeff";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<std::vector<std::string>> lines = {{""}};
  bool quoted = false;
  char previous = 0;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      // A doubled quote closes the cell and reopens it at once; the reopening adds one quote, so
      // "a""b" yields a"b.
      if (quoted && previous == '"') lines.back().back() += c;
    } else if (c == ',' && !quoted) {
      lines.back().emplace_back();
    } else if (c == '\n' && !quoted) {
      lines.push_back({""});
    } else if (c != '\r') {
      lines.back().back() += c;
    }
    previous = c;
  }
  // A line such as ",," has only empty cells and is dropped too.
  std::erase_if(lines, [](const auto& cells) { return std::ranges::all_of(cells, &std::string::empty); });
  return lines;
}

}  // namespace ludrel
