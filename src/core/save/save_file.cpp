#include "core/save/save_file.h"

#include "core/save/ludrel_serializer.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/startup_error.h"

namespace ludrel {
namespace {

constexpr char kSave[] = "SaveData";
constexpr char kPrevious[] = "SaveData.bak";
constexpr char kDraft[] = "SaveData.tmp";
constexpr char kPreviousDraft[] = "SaveData.bak.tmp";
constexpr char kUnreadable[] = "SaveData.unreadable";

[[noreturn]] void StopStart(const Files& files, const char* verb, const char* name) {
  throw StartupError(fmt::format("Cannot {} the saved game {}/{}: {}", verb, files.Folder(), name, files.LastError()));
}

/// Empty, with a log line, when the text is not a save.
std::optional<PlayerData> TryParse(const std::string& text, const char* name) {
  try {
    std::optional<PlayerData> player = LudrelSerializer::DeserializeJsonString<PlayerData>(text);
    if (!player) throw JsonError("it holds no game");
    return player;
  } catch (const JsonError& error) {
    Log("Error: {} is unreadable: {}", name, error.what());
    return std::nullopt;
  }
}

bool WriteChecked(Files& files, const char* name, const std::string& text) {
  return files.Write(name, text) && files.Read(name) == text;
}

void SetAside(Files& files, const char* name) {
  std::string aside = kUnreadable;
  for (int number = 2; files.Exists(aside); ++number) aside = fmt::format("{}.{}", kUnreadable, number);
  if (!files.Rename(name, aside)) StopStart(files, "set aside", name);
  Log("{} was moved to {}", name, aside);
}

}  // namespace

SaveFile::Loaded SaveFile::Load(Files& files) {
  Loaded loaded;
  for (const char* name : {kSave, kPrevious}) {
    if (!files.Exists(name)) continue;
    const std::optional<std::string> text = files.Read(name);
    if (!text) StopStart(files, "open", name);
    Log("OnBeforeDeserialize");
    loaded.player = TryParse(*text, name);
    if (loaded.player) {
      Log("OnAfterDeserialize");
      // Printed anew, so that a token in an old file is not copied into the previous save.
      last_good_ = LudrelSerializer::ToJson(*loaded.player);
      break;
    }
    SetAside(files, name);
    loaded.set_aside = true;
  }
  return loaded;
}

bool SaveFile::Write(Files& files, const PlayerData& player) {
  Log("OnBeforeSerialize");
  std::string text = LudrelSerializer::ToJson(player);
  Log("OnAfterSerialize");
  if (!TryParse(text, "The new save")) return false;

  // Both files are drafted first, so that a full disk is met before anything has changed.
  const bool keep_previous = !last_good_.empty();
  const bool committed = WriteChecked(files, kDraft, text) &&
                         (keep_previous ? WriteChecked(files, kPreviousDraft, last_good_) : files.Remove(kPrevious)) &&
                         files.Rename(kDraft, kSave);
  if (!committed) {
    Log("Error: the game was not saved: {}", files.LastError());
    files.Remove(kDraft);
    files.Remove(kPreviousDraft);
    return false;
  }
  if (keep_previous && !files.Rename(kPreviousDraft, kPrevious)) {
    Log("Error: {} is out of date: {}", kPrevious, files.LastError());
  }
  last_good_ = std::move(text);
  return true;
}

}  // namespace ludrel
