/// Prints compact, pure-ASCII JSON token by token, and places the commas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace ludrel {

/// The save file's dialect has the escapes \a and \0, leaves other control characters bare, and spells out numbers
/// that are not finite. Standard JSON has null for those.
enum class JsonDialect { Save, Standard };

class JsonPrinter {
 public:
  explicit JsonPrinter(JsonDialect dialect) : dialect_(dialect) {}

  /// Takes '{' or '['.
  void Open(char bracket);
  void Close(char bracket);
  /// Any text is a safe key: one that the dialect reserves is spelled with an escape.
  void Key(std::string_view key);
  void Null() { Word("null"); }
  void Bool(bool value) { Word(value ? "true" : "false"); }
  void Integer(int64_t value);
  /// With 15 significant digits.
  void Double(double value);
  /// With 7 significant digits.
  void Float(float value);
  /// Takes UTF-8; a byte that is not becomes the replacement character.
  void Text(std::string_view text);

  std::string Take() { return std::move(out_); }

 private:
  void Word(std::string_view word);
  void Escaped(std::string_view text);
  void Control(char character);
  void CodeUnit(char32_t unit);

  JsonDialect dialect_;
  std::string out_;
  bool needs_comma_ = false;
};

}  // namespace ludrel
