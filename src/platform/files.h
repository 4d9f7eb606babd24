#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ludrel {

/// The application's private data folder. Names are relative to it, and one that would leave it is refused. Each
/// operation is one step on the disk, so that callers can order them safely; after a failure `LastError` says why.
class Files {
 public:
  virtual ~Files() = default;

  /// The folder's own path, for messages.
  virtual std::string Folder() const = 0;
  virtual bool Exists(std::string_view name) const = 0;
  /// The size in bytes; 0 for a file that is not there.
  virtual uint64_t Size(std::string_view name) const = 0;
  virtual std::optional<std::string> Read(std::string_view name) = 0;
  /// Replaces the content, creating folders on the way, and returns once it is on the disk. Not atomic.
  virtual bool Write(std::string_view name, std::string_view content) = 0;
  /// Adds to the end without waiting for the disk.
  virtual bool Append(std::string_view name, std::string_view content) = 0;
  /// Atomically and durably gives a file another name, replacing any file of that name.
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  /// Succeeds also when the file is not there.
  virtual bool Remove(std::string_view name) = 0;
  virtual std::string LastError() const = 0;

  /// Replaces a file so that a kill leaves the old content or the new.
  bool Replace(std::string_view name, std::string_view content) {
    const std::string temporary = std::string(name) + ".tmp";
    return Write(temporary, content) && Rename(temporary, name);
  }
};

}  // namespace ludrel
