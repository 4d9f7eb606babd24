/// Prints a saved record, and everything in it, in its JSON form.
#pragma once

#include <ranges>

#include "core/save/json_printer.h"
#include "core/save/saved_members.h"
#include "core/save/time_text.h"
#include "data/enum_names.h"

namespace ludrel {

// Walks a record and passes tokens to a `JsonPrinter`, which places the commas. Overloads print
// the simple types; the general template covers names, lists, optional or pointed-to values and
// records, and calls `Write` again for what they hold. A change of form here needs its match in
// `RecordReader`, which reads the save dialect back.
class RecordWriter {
 public:
  template <typename Record>
  static std::string Print(const Record& record, JsonDialect dialect) {
    RecordWriter writer(dialect);
    writer.Write(record);
    return writer.out_.Take();
  }

 private:
  explicit RecordWriter(JsonDialect dialect) : out_(dialect) {}

  void Write(bool value) { out_.Bool(value); }
  void Write(int value) { out_.Integer(value); }
  void Write(int64_t value) { out_.Integer(value); }
  void Write(float value) { out_.Float(value); }
  void Write(double value) { out_.Double(value); }
  void Write(const std::string& value) { out_.Text(value); }
  void Write(const DateTime& value) { out_.Text(DateText(value)); }
  void Write(const TimeSpan& value) { out_.Text(DurationText(value)); }
  // Prints [] by way of the general template.
  void Write(AlwaysEmpty) { Write(std::vector<int>()); }

  template <typename T>
  void Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      out_.Text(ToString(value));
    } else if constexpr (std::ranges::range<T>) {
      out_.Open('[');
      for (const auto& element : value) Write(element);
      out_.Close(']');
    } else if constexpr (requires { *value; }) {
      // An empty optional or pointer prints null, for which `RecordReader` leaves the member as it
      // is.
      value ? Write(*value) : out_.Null();
    } else {
      out_.Open('{');
      VisitMembers(value, [this](std::string_view key, const auto& member) { this->Member(key, member); });
      out_.Close('}');
    }
  }

  template <typename Key, typename Value>
  void Write(const tsl::ordered_map<Key, Value>& map) {
    out_.Open('{');
    for (const auto& [key, value] : map) {
      if constexpr (std::is_enum_v<Key>) {
        Member(ToString(key), value);
      } else {
        Member(key, value);
      }
    }
    out_.Close('}');
  }

  /// Numbers cannot be keys, so such a map is a list of pairs. An empty one is still {}.
  template <typename Value>
  void Write(const tsl::ordered_map<int, Value>& map) {
    // A map from 3 to true prints as [{"Key":3,"Value":true}]. `RecordReader` takes both forms.
    out_.Open(map.empty() ? '{' : '[');
    for (const auto& [key, value] : map) {
      out_.Open('{');
      Member("Key", key);
      Member("Value", value);
      out_.Close('}');
    }
    out_.Close(map.empty() ? '}' : ']');
  }

  template <typename T>
  void Member(std::string_view key, const T& value) {
    // The key must come first: it clears the comma that the value would otherwise get.
    out_.Key(key);
    Write(value);
  }

  // Chosen over the template above as the more specialized one, so neither a key nor a comma is
  // printed.
  template <typename Text>
  void Member(std::string_view, const NeverWritten<Text>&) {}

  JsonPrinter out_;
};

}  // namespace ludrel
