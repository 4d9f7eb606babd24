/*
 * Builds JSON by appending to one string. Words, keys and opening brackets pass through one place
 * that adds a comma when the previous token calls for it, and each token then sets whether the
 * next needs one. Texts are escaped down to ASCII, with UTF-8 decoded and printed as UTF-16
 * escapes. Callers must issue tokens in a valid order, since nothing here checks it.
 */
#include "core/save/json_printer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "core/save/json_value.h"

namespace ludrel {
namespace {

/// Removes the character of two or more bytes that `text` starts with.
char32_t TakeCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  // Indexed by length: a code below its entry took more bytes than it needs and is refused, as
  // with C0 80, which decodes to 0, below 0x80.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length < 2 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not removed, so it starts the next character: C3 followed by 'A' gives
    // U+FFFD and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool valid = code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? code : kReplacement;
}

bool IsPlain(unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; }

}  // namespace

void JsonPrinter::Word(std::string_view word) {
  if (needs_comma_) out_ += ',';
  out_ += word;
  needs_comma_ = true;
}

void JsonPrinter::Open(char bracket) {
  Word({&bracket, 1});
  needs_comma_ = false;
}

void JsonPrinter::Close(char bracket) {
  out_ += bracket;
  needs_comma_ = true;
}

void JsonPrinter::Key(std::string_view key) {
  Word("\"");
  if (IsReservedJsonKey(key)) {
    CodeUnit('$');
    key.remove_prefix(1);
  }
  Escaped(key);
  out_ += "\":";
  needs_comma_ = false;
}

void JsonPrinter::Integer(int64_t value) {
  char digits[24];
  Word({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void JsonPrinter::Double(double value) {
  if (!std::isfinite(value)) {
    if (dialect_ == JsonDialect::Standard) return Null();
    return Word(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
  }
  if (value == 0) return Word("0.0");                // Negative zero too.
  constexpr double kLargest = 1.79769313486231e308;  // Anything above would round to a number that no double holds.
  value = std::clamp(value, -kLargest, kLargest);
  char digits[32];
  char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, 15).ptr;
  std::replace(digits, end, 'e', 'E');
  const std::string_view number(digits, end);
  Word(number);
  // Without a point or exponent the parser would make it an integer, so 5 prints as 5.0.
  if (number.find_first_of(".E") == number.npos) out_ += ".0";
}

void JsonPrinter::Float(float value) {
  char digits[32];
  double rounded = value;
  // Goes through 7 digits so that the double does not show the float's error: 0.1f prints as 0.1,
  // not 0.100000001490116.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::general, 7).ptr, rounded);
  Double(rounded);
}

void JsonPrinter::Text(std::string_view text) {
  Word("\"");
  Escaped(text);
  out_ += '"';
}

void JsonPrinter::Escaped(std::string_view text) {
  while (true) {
    const size_t plain = std::ranges::find_if_not(text, [](char c) { return IsPlain(c); }) - text.begin();
    out_.append(text.data(), plain);
    text.remove_prefix(plain);
    if (text.empty()) return;
    if ((text.front() & 0x80) == 0) {
      Control(text.front());
      text.remove_prefix(1);
    } else if (const char32_t code = TakeCodePoint(text); code < 0x10000) {
      CodeUnit(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
      CodeUnit(0xD800 + ((code - 0x10000) >> 10));
      CodeUnit(0xDC00 + (code & 0x3FF));
    }
  }
}

void JsonPrinter::Control(char character) {
  constexpr std::string_view kCharacters("\"\\\b\f\n\r\t\a\0", 9);
  constexpr std::string_view kLetters = "\"\\bfnrta0";
  constexpr size_t kStandardEscapes = 7;
  const size_t index = kCharacters.find(character);
  if (dialect_ == JsonDialect::Standard && index >= kStandardEscapes) {
    CodeUnit(character);
  } else if (index == kCharacters.npos) {
    out_ += character;
  } else {
    out_ += {'\\', kLetters[index]};
  }
}

void JsonPrinter::CodeUnit(char32_t unit) {
  out_ += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out_ += "0123456789abcdef"[unit >> shift & 0xF];
}

}  // namespace ludrel
