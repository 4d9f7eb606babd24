#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludrel {

/// The read-only files that ship with the game. Paths use "/" and are case-sensitive.
class AssetFiles {
 public:
  virtual ~AssetFiles() = default;

  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// Opens the archive at `path`, whose files can then be read under `folder`.
  virtual bool Mount(std::string_view path, std::string_view folder) = 0;
};

}  // namespace ludrel
