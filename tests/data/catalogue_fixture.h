#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/db_manager.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "host/headless/headless_host.h"
#include "host/system/disk_files.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace ludrel {

/// The catalogue and a new player, without scenes, over the shipped tables or edited copies of them.
class CatalogueFixture : public testing::Test, private PhysfsAssets {
 protected:
  CatalogueFixture() { Host() = {.clock = &clock_, .files = &files_, .device = &device_, .assets = this}; }
  ~CatalogueFixture() override { Application::Shutdown(); }

  static void BuildCatalogue() {
    Node& holder = Scenes::NewPersistent("Catalogue");
    AddCatalogue(holder);
    holder.Create();
  }

  /// Replaces the first `from` in a table's file, and undoes any earlier edit.
  void EditTable(const std::string& table, const std::string& from, const std::string& to) {
    edited_path_ = "balance/" + table + ".csv";
    edited_text_ = PhysfsAssets::Read(edited_path_).value();
    edited_text_.replace(edited_text_.find(from), from.size(), to);
  }

  /// What was logged since the last call.
  std::string Logged() {
    std::string text;
    for (const std::string& line : device_.TakeLog()) text += line + "\n";
    return text;
  }

 private:
  std::optional<std::string> Read(std::string_view path) const override {
    return path == edited_path_ ? edited_text_ : PhysfsAssets::Read(path);
  }

  TempFolder folder_;
  DiskFiles files_{folder_.Path()};
  VirtualClock clock_{HeadlessOptions().now};
  VirtualDevice device_;
  std::string edited_path_, edited_text_;
};

}  // namespace ludrel
