#pragma once

#include <filesystem>

#include "platform/files.h"

namespace ludrel {

/// The data folder on this machine's disk, held against other copies of the game for as long as this object lives.
class DiskFiles : public Files {
 public:
  /// Creates the folder if need be. Throws `StartupError` when it cannot be written to or is in use.
  explicit DiskFiles(std::filesystem::path folder);
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;
  ~DiskFiles() override;

  std::string Folder() const override { return folder_; }
  bool Exists(std::string_view name) const override;
  uint64_t Size(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view content) override;
  bool Append(std::string_view name, std::string_view content) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view name) override;
  std::string LastError() const override { return lastError_; }

 private:
  /// Empty, which no system call accepts, for a name that would leave the folder.
  std::filesystem::path PathOf(std::string_view name) const;
  bool Put(std::string_view name, std::string_view content, bool append);
  /// Passes `succeeded` on, noting the system's reason if it is false.
  bool Check(bool succeeded);

  std::filesystem::path folder_;
  int lock_ = -1;
  std::string lastError_;
};

}  // namespace ludrel
