#pragma once

#include "platform/asset_files.h"

namespace ludrel {

/// The assets in a folder on disk, read through PhysicsFS. At most one exists at a time.
class PhysfsAssets : public AssetFiles {
 public:
  /// Uses the folder named by LUDREL_ASSETS, else "assets" beside the program, else where installing puts it. Throws
  /// `StartupError` when it is not there or not whole.
  PhysfsAssets();
  PhysfsAssets(const PhysfsAssets&) = delete;
  PhysfsAssets& operator=(const PhysfsAssets&) = delete;
  ~PhysfsAssets() override;

  std::optional<std::string> Read(std::string_view path) const override;
  bool Mount(std::string_view path, std::string_view folder) override;

 private:
  std::string root_;
};

}  // namespace ludrel
