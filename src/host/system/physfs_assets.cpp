/*
 * Finds the game's asset folder, checks that it is whole before starting PhysicsFS, and then
 * serves reads and archive mounts from it. Reads go through PhysicsFS's search path, so the folder
 * and the archives mounted later look like one tree, while mounts take their disk path from the
 * root fixed at construction.
 */
#include "host/system/physfs_assets.h"

#include <fmt/core.h>
#include <physfs.h>

#include <filesystem>
#include <memory>

#include "platform/startup_error.h"

namespace ludrel {
namespace {

namespace fs = std::filesystem;

// A program in /usr/bin gives /usr/share/ludrel as the installed folder. That one is chosen only
// if it exists and no "assets" lies beside the program; otherwise the path beside the program is
// returned even when missing, and the constructor's error names it.
fs::path FindAssets() {
  if (const char* chosen = std::getenv("LUDREL_ASSETS")) return chosen;
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path installed = programFolder.parent_path() / "share" / "ludrel";
  return !fs::exists(programFolder / "assets", error) && fs::exists(installed, error) ? installed
                                                                                      : programFolder / "assets";
}

}  // namespace

PhysfsAssets::PhysfsAssets() : root_(FindAssets()) {
  for (const char* needed : {"settings.json", "art/index.txt", "bundles", "fonts", "text", "balance"}) {
    std::error_code error;
    if (!fs::exists(fs::path(root_) / needed, error)) {
      throw StartupError(fmt::format("The game's assets are missing: there is no {}/{}.", root_, needed));
    }
  }
  if (!PHYSFS_init(nullptr) || !PHYSFS_mount(root_.c_str(), nullptr, 1)) {
    throw StartupError(fmt::format("Cannot read the game's assets in {}.", root_));
  }
  PHYSFS_permitSymbolicLinks(1);
}

PhysfsAssets::~PhysfsAssets() { PHYSFS_deinit(); }

// An empty file gives an empty string, not nullopt.
std::optional<std::string> PhysfsAssets::Read(std::string_view path) const {
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(std::string(path).c_str()),
                                                                   PHYSFS_close);
  // A file that cannot be opened takes the same -1 as one of unknown length, so a single test
  // refuses both.
  const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
  if (length < 0 || length > INT32_MAX) return std::nullopt;
  std::string content(length, '\0');
  if (PHYSFS_readBytes(file.get(), content.data(), length) != length) return std::nullopt;
  return content;
}

bool PhysfsAssets::Mount(std::string_view path, std::string_view folder) {
  return PHYSFS_mount(fmt::format("{}/{}", root_, path).c_str(), std::string(folder).c_str(), 1) != 0;
}

}  // namespace ludrel
