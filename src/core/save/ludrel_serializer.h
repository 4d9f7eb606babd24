/// Turns the player state and the remote balance record into their JSON form and back, as a text or as a file.
/// `Record` is `PlayerData` or `LogicSettings`.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/save/json_printer.h"
#include "core/save/json_value.h"

namespace ludrel {

class Files;

/// The disk refused an operation. The message is the reason it gave.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LudrelSerializer {
  template <typename Record>
  static std::string ToJson(const Record& record, JsonDialect dialect = JsonDialect::Save);

  /// Empty for the text "null". Throws `JsonError` when the text, or any member in it, cannot be read.
  template <typename Record>
  static std::optional<Record> DeserializeJsonString(std::string_view text);

  // Files. A path is a folder and a name in it; a name alone is in the application's private folder. All of these throw
  // `FileError`, and leave the file as it was when they do.

  /// Replaces the file in one step and returns its new text. Throws `JsonError` for a record that could not be loaded.
  template <typename Record>
  static std::string SerializeAtPath(const Record& record, Files& folder, const std::string& name);
  template <typename Record>
  static std::string Serialize(const Record& record, const std::string& name) {
    return SerializeAtPath(record, PrivateFolder(), name);
  }

  /// Empty when there is no such file. Throws `JsonError` when it does not hold a record.
  template <typename Record>
  static std::optional<Record> DeserializeAtPath(Files& folder, const std::string& name);
  template <typename Record>
  static std::optional<Record> Deserialize(const std::string& name) {
    return DeserializeAtPath<Record>(PrivateFolder(), name);
  }

  /// Empty when there is no such file.
  static std::optional<std::string> ReadJson(const std::string& name, Files& folder = PrivateFolder());
  static void DeleteSavedData(const std::string& name, Files& folder = PrivateFolder());

  /// Writes the text beside the file and reads it back. Returns the name under which it waits to replace the file.
  static std::string WriteDraft(const std::string& text, Files& folder, const std::string& name);

 private:
  static Files& PrivateFolder();
};

}  // namespace ludrel
