/*
 * Keeps all preferences in memory, filled from the file once at the start, so that reading one
 * never touches the disk. Each real change writes the whole map back at once.
 */
#include "host/system/file_preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/files.h"

namespace ludrel {
namespace {

constexpr std::string_view kFile = "preferences.json";

}  // namespace

FilePreferences::FilePreferences(Files& files) : files_(files) {
  const auto stored = nlohmann::json::parse(files.Read(kFile).value_or(""), nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    // Values that are not strings are skipped, and so vanish from the file with the next change.
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

std::optional<std::string> FilePreferences::Get(std::string_view key) const {
  const auto found = values_.find(std::string(key));
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void FilePreferences::Set(std::string_view key, std::string_view value) {
  if (Get(key) == value) return;
  values_[std::string(key)] = value;
  // Text that is not valid UTF-8 would make `dump` throw; its bad bytes are replaced instead.
  const std::string text = nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!files_.Replace(kFile, text)) Log("Error: preferences were not stored: {}", files_.LastError());
}

}  // namespace ludrel
