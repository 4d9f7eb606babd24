/// A parsed text of the save file's dialect of JSON: standard JSON, plus the escapes \a and \0, the bare words
/// Infinity and NaN, and the reserved keys through which one object stands for another.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ludrel {

/// The text is not JSON, or not the JSON of the record asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whether the dialect gives this key a meaning of its own. Spelled with an escape, it is an ordinary key.
bool IsReservedJsonKey(std::string_view key);

struct JsonValue {
  enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

  /// Throws `JsonError`, also for a text that is nested too deeply or absurdly long.
  static JsonValue Parse(std::string_view text);

  /// The last member with this ordinary key, or null.
  const JsonValue* Find(std::string_view name) const { return Find(name, false); }
  const JsonValue* FindReserved(std::string_view name) const { return Find(name, true); }

  Kind kind = Kind::Null;
  bool reserved = false;  ///< `key` is a reserved one.
  int64_t integer = 0;    ///< Also a boolean.
  double real = 0;
  std::string key;  ///< Of an object's member.
  std::string text;
  std::vector<JsonValue> items;  ///< An array's elements or an object's members.

 private:
  const JsonValue* Find(std::string_view name, bool is_reserved) const;
};

}  // namespace ludrel
