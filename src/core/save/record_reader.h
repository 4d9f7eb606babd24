/// Fills a saved record from its JSON form. Unknown keys are ignored, and a member that is missing keeps the value it
/// has; so does a null one, unless it is a plain number or flag, which becomes zero.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "core/save/json_document.h"
#include "core/save/player_data_processor.h"
#include "core/save/saved_members.h"
#include "core/save/time_text.h"
#include "data/enum_names.h"

namespace ludrel {

// Walks the JSON tree and the record together. `Read` resolves references and handles null, then
// `Fill` picks the conversion by the member's type; containers and records generally come back to
// `Read` for what they hold. Overloads for named types win over the general template, which is how
// tutorial steps and amounts get rules of their own. A value that does not fit throws `JsonError`.
class RecordReader {
 public:
  /// Empty for the text "null". Throws `JsonError`.
  template <typename Record>
  static std::optional<Record> Parse(std::string_view text) {
    RecordReader reader(text);
    // Stays empty for null, because `Read` then changes nothing but plain numbers and flags;
    // otherwise `Fill` creates the record.
    std::optional<Record> record;
    reader.Read(reader.document_.root(), record);
    return record;
  }

 private:
  using Kind = JsonValue::Kind;

  explicit RecordReader(std::string_view text) : document_(text) {}

  template <typename T>
  void Read(const JsonValue& json, T& value) {
    const JsonValue& resolved = document_.Resolve(json);
    if (resolved.kind != Kind::Null) {
      Fill(resolved, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      value = 0;
    }
  }

  template <typename T>
  T ReadAs(const JsonValue& json) {
    T value{};
    Read(json, value);
    return value;
  }

  static const JsonValue& Expect(const JsonValue& json, Kind kind) {
    if (json.kind != kind) throw JsonError("a value of the wrong kind");
    return json;
  }

  template <typename T>
  static T Checked(std::optional<T> value, const char* problem) {
    if (!value) throw JsonError(problem);
    return *value;
  }

  // Turns an object's key into a map's key. A map with numeric keys still accepts {}, which has no
  // member to bring here.
  template <typename Key>
  static Key Named(const std::string& name) {
    if constexpr (std::is_enum_v<Key>) {
      return Checked(TryParseEnum<Key>(name), "an unknown name");
    } else if constexpr (std::same_as<Key, std::string>) {
      return name;
    } else {
      throw JsonError("a text where a number is the key");
    }
  }

  void Fill(const JsonValue& json, bool& value) { value = Expect(json, Kind::Bool).integer != 0; }
  void Fill(const JsonValue& json, int64_t& value) { value = Expect(json, Kind::Integer).integer; }
  void Fill(const JsonValue& json, float& value) { value = static_cast<float>(ReadAs<double>(json)); }
  void Fill(const JsonValue& json, std::string& value) { value = Expect(json, Kind::Text).text; }
  // Still read from a text that has it, though `RecordWriter` leaves it out.
  void Fill(const JsonValue& json, NeverWritten<std::string>& value) { Fill(json, value.text); }
  void Fill(const JsonValue&, AlwaysEmpty&) {}

  void Fill(const JsonValue& json, int& value) {
    // 2147483648 fits the parsed integer but not a 32-bit int, and is refused rather than cut.
    if (!std::in_range<int>(Expect(json, Kind::Integer).integer)) throw JsonError("a number out of range");
    value = static_cast<int>(json.integer);
  }

  void Fill(const JsonValue& json, double& value) {
    value = json.kind == Kind::Integer ? static_cast<double>(json.integer) : Expect(json, Kind::Real).real;
  }

  void Fill(const JsonValue& json, DateTime& value) {
    value = Checked(DateTime::ParseIso(Expect(json, Kind::Text).text), "not a date");
  }

  void Fill(const JsonValue& json, TimeSpan& value) {
    value = Checked(ParseDuration(Expect(json, Kind::Text).text), "not a duration");
  }

  void Fill(const JsonValue& json, RollingNumber& amount) {
    // Cleared first, so a member missing from the text gets its default and not a part of the old
    // amount.
    amount = {};
    FillMembers(json, amount);
    // The dialect can spell Infinity and NaN, and the parser lets them through.
    if (!std::isfinite(amount.Number)) throw JsonError("an amount that is not finite");
  }

  void Fill(const JsonValue& json, std::vector<TutorEvent>& steps) {
    std::vector<std::string> names;
    // Collected as plain texts, so that an unknown name does not throw. If the last name
    // recognized is the third step, the result is the first three, even when the second was not
    // saved.
    for (const JsonValue& item : Expect(json, Kind::Array).items) names.push_back(Expect(item, Kind::Text).text);
    steps = PlayerDataProcessor::RepairTutorialEvents(names);
  }

  template <typename T>
  void Fill(const JsonValue& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = Named<T>(Expect(json, Kind::Text).text);
    } else if constexpr (requires { typename T::iterator; }) {
      for (const JsonValue& item : Expect(json, Kind::Array).items) {
        // Appends, so elements that the container already has stay.
        value.insert(value.end(), ReadAs<typename T::value_type>(item));
      }
    } else {
      FillMembers(json, value);
    }
  }

  template <typename T>
  void Fill(const JsonValue& json, std::optional<T>& value) {
    Fill(json, value.emplace());
  }

  template <typename T>
  void Fill(const JsonValue& json, std::shared_ptr<T>& value) {
    // A new object each time: two references to one JSON object give two separate objects, and
    // other holders of the old pointer see no change.
    value = std::make_shared<T>();
    Fill(json, *value);
  }

  /// Entries that the map already has stay, in front.
  template <typename Key, typename Value>
  void Fill(const JsonValue& json, tsl::ordered_map<Key, Value>& map) {
    if (json.kind == Kind::Array) {
      for (const JsonValue& item : json.items) {
        const JsonValue& pair = document_.Resolve(item);
        const JsonValue* key = pair.Find("Key");
        const JsonValue* value = pair.Find("Value");
        if (!key || !value) throw JsonError("not a key with a value");
        // The value is read before the map is touched, so a bad one adds no entry. A repeated key
        // takes the later value.
        map[ReadAs<Key>(*key)] = ReadAs<Value>(*value);
      }
      return;
    }
    for (const JsonValue& member : Expect(json, Kind::Object).items) {
      const bool retired =
          std::same_as<Key, NotificationType> && PlayerDataProcessor::IsRetiredNotification(member.key);
      // Reserved keys such as $type are not entries, and a retired notification is skipped before
      // `Named` would throw on it.
      if (!member.reserved && !retired) map[Named<Key>(member.key)] = ReadAs<Value>(member);
    }
  }

  template <typename Record>
  void FillMembers(const JsonValue& json, Record& record) {
    Expect(json, Kind::Object);
    VisitMembers(record, [&](std::string_view key, auto&& member) {
      try {
        if (const JsonValue* value = json.Find(key)) this->Read(*value, member);
      } catch (const JsonError& error) {
        // Each enclosing record puts its key in front, so the message reads as a path from the
        // outermost member inwards.
        throw JsonError(std::string(key) + ": " + error.what());
      }
    });
  }

  JsonDocument document_;
};

}  // namespace ludrel
