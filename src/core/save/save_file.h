/// The file "SaveData", and "SaveData.bak", which holds the good save before it. Whatever fails and whenever the
/// process is killed, "SaveData" is either the old state or the new one.
#pragma once

#include <optional>
#include <string>

#include "core/player_data.h"

namespace ludrel {

class Files;

class SaveFile {
 public:
  struct Loaded {
    std::optional<PlayerData> player;  ///< As read, not yet completed. Empty when there is no usable save.
    bool set_aside = false;            ///< An unreadable file was moved out of the way.
  };

  /// Falls back on the previous save. Throws `StartupError` for a file that is there but cannot be opened or moved,
  /// because playing on would overwrite it.
  Loaded Load(Files& files);

  /// False, with a log line, when the files were left as they were.
  bool Write(Files& files, const PlayerData& player);

  /// The next write begins another game, and leaves no previous save from which this one could come back.
  void ForgetPrevious() { last_good_.clear(); }

 private:
  /// The text last loaded or written, which the next write keeps as the previous save.
  std::string last_good_;
};

}  // namespace ludrel
