/// Turns the player state and the remote balance record into their JSON form and back. `Record` is `PlayerData` or
/// `LogicSettings`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/json_printer.h"
#include "core/save/json_value.h"

namespace ludrel {

struct LudrelSerializer {
  template <typename Record>
  static std::string ToJson(const Record& record, JsonDialect dialect = JsonDialect::Save);

  /// Empty for the text "null". Throws `JsonError` when the text, or any member in it, cannot be read.
  template <typename Record>
  static std::optional<Record> DeserializeJsonString(std::string_view text);
};

}  // namespace ludrel
