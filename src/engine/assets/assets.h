#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace ludrel {

/// The files that ship with the game, by their path under "assets/".
class Assets {
 public:
  static std::optional<std::string> ReadText(std::string_view path);
  /// A text value of "settings.json"; empty when it has none.
  static std::string Setting(std::string_view key);
  /// Unpacks the pictures that the game has asked for ahead of their first use, a few at a time on threads of their
  /// own, and keeps those that are done. Once a frame; false once none is left.
  static bool Preload();
  /// Waits for the pictures being unpacked, and drops them.
  static void StopPreloading();
  /// Lets go of the pixels unpacked for a screen of the other quality. They are read again when needed.
  static void UnloadUnused();
};

/// An archive of pictures in one quality.
class AssetBundle {
 public:
  /// Opens "bundles/<name>". Null, and logged as missing, when it cannot be read.
  static std::shared_ptr<AssetBundle> Open(std::string_view name);

  /// Lower-case paths that end in ".png".
  const std::vector<std::string>& AssetNames() const { return names_; }
  /// Empty, and logged as missing, for a name that is not listed.
  Sprite Load(std::string_view assetName) const;

 private:
  std::vector<std::string> names_;
  std::vector<Sprite> sprites_;
};

/// A bundle on its way; it is there from the next frame on.
class BundleLoad {
 public:
  explicit BundleLoad(std::string_view name);

  bool Done() const;
  float Progress() const { return Done() ? 1 : 0; }
  /// Null until done, and when the load failed.
  std::shared_ptr<AssetBundle> Bundle() const { return Done() ? bundle_ : nullptr; }

 private:
  std::shared_ptr<AssetBundle> bundle_;
  uint64_t frame_;
};

}  // namespace ludrel
