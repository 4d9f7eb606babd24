/*
 * Loads the player state and saves it, with the last good text kept in memory to become the
 * previous save. Loading tries the current file and then the previous one, and moves a file that
 * holds no readable record out of the way. Saving drafts the previous text, replaces the current
 * file, and then puts the draft in place.
 */
#include "core/save/save_file.h"

#include "core/save/ludrel_serializer.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/startup_error.h"

namespace ludrel {
namespace {

constexpr char kSave[] = "SaveData";
constexpr char kPrevious[] = "SaveData.bak";
constexpr char kUnreadable[] = "SaveData.unreadable";

[[noreturn]] void StopStart(const Files& files, const char* verb, const char* name) {
  throw StartupError(fmt::format("Cannot {} the saved game {}/{}: {}", verb, files.Folder(), name, files.LastError()));
}

void SetAside(Files& files, const char* name) {
  std::string aside = kUnreadable;
  // Files set aside earlier are kept: the names run SaveData.unreadable, SaveData.unreadable.2,
  // SaveData.unreadable.3.
  for (int number = 2; files.Exists(aside); ++number) aside = fmt::format("{}.{}", kUnreadable, number);
  if (!files.Rename(name, aside)) StopStart(files, "set aside", name);
  Log("{} was moved to {}", name, aside);
}

}  // namespace

SaveFile::Loaded SaveFile::Load(Files& files) {
  Loaded loaded;
  for (const char* name : {kSave, kPrevious}) {
    try {
      loaded.player = LudrelSerializer::DeserializeAtPath<PlayerData>(files, name);
    } catch (const FileError&) {
      // A disk error says nothing about the content, so the file is not set aside and loading
      // stops.
      StopStart(files, "open", name);
    } catch (const JsonError& error) {
      Log("Error: {} is unreadable: {}", name, error.what());
      SetAside(files, name);
      loaded.set_aside = true;
    }
    if (!loaded.player) continue;
    // Printed anew, so that a token in an old file is not copied into the previous save.
    last_good_ = LudrelSerializer::ToJson(*loaded.player);
    break;
  }
  return loaded;
}

bool SaveFile::Write(Files& files, const PlayerData& player) {
  std::optional<std::string> previous_draft;
  try {
    // The previous save is drafted first, so that a full disk is met before anything has changed.
    if (last_good_.empty()) {
      LudrelSerializer::DeleteSavedData(kPrevious, files);
    } else {
      previous_draft = LudrelSerializer::WriteDraft(last_good_, files, kPrevious);
    }
    // Assigned once the file is replaced, so a failed save keeps the last good text for the next
    // attempt.
    last_good_ = LudrelSerializer::SerializeAtPath(player, files, kSave);
  } catch (const std::runtime_error& error) {
    Log("Error: the game was not saved: {}", error.what());
    if (previous_draft) files.Remove(*previous_draft);
    return false;
  }
  // The new save is already in place, so a failure here is logged and the call still succeeds.
  if (previous_draft && !files.Rename(*previous_draft, kPrevious)) {
    Log("Error: {} is out of date: {}", kPrevious, files.LastError());
  }
  return true;
}

}  // namespace ludrel
