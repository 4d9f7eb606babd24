#pragma once

#include <filesystem>
#include <memory>

#include "host/system/disk_files.h"
#include "host/system/file_preferences.h"
#include "host/system/freetype_fonts.h"
#include "host/system/stb_codec.h"

namespace ludrel {

class LocalServices;

/// One run of the game, and the parts of the platform that every host has alike. The host first installs its clock,
/// device, assets and audio, and keeps them until this object is gone.
class Runtime {
 public:
  /// Takes the data folder and asks for the start scene, which the first frame builds. Both may throw `StartupError`.
  Runtime(const std::filesystem::path& dataFolder, uint64_t seed);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Saves nothing; that takes `Quit`.
  ~Runtime();

  void Frame(double seconds);
  /// No frames run in the background.
  void SetInBackground(bool inBackground);
  bool InBackground() const { return inBackground_; }
  void Quit();

  LocalServices& Services() { return *services_; }

 private:
  DiskFiles files_;
  FilePreferences preferences_{files_};
  StbCodec images_;
  FreetypeFonts fonts_;
  std::unique_ptr<LocalServices> services_;
  bool inBackground_ = false;
};

}  // namespace ludrel
