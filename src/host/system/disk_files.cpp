/*
 * Reads and writes files under one folder, which the constructor creates, locks and probes before
 * anything else can use it. Names pass through `PathOf`, which confines them to the folder, and
 * failing calls pass through `Check`, which keeps the reason for `LastError`. Both kinds of
 * writing share `Put`, and changes of names are followed by a sync of the folder they happened in.
 */
#include "host/system/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/startup_error.h"

namespace ludrel {
namespace {

/// No file of the game comes near this; reading a larger one would only exhaust memory.
constexpr size_t kLargestFile = size_t{256} << 20;

// Owns a descriptor and closes it on every way out. `O_NONBLOCK` keeps the opening of a named pipe
// from waiting for its other end, and `O_CLOEXEC` keeps the descriptor from programs started
// later. The mode matters only when a file is created.
class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : fd_(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }

  explicit operator bool() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Hands the descriptor to the caller, who must close it; the destructor then finds -1 and does
  // nothing.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// `write` may take only part of the content, so the rest is offered again: if 4 of 10 bytes are
// taken, 6 remain. An interrupted call returns -1, which removes nothing and leads to another try.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    content.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return true;
}

/// Makes a change of names durable. The change has happened either way, so a failure here is not the caller's.
void SyncFolderOf(const std::filesystem::path& path) {
  if (const OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder) fsync(folder.fd());
}

}  // namespace

DiskFiles::DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  const auto unusable = [this](const std::string& reason) {
    return StartupError(fmt::format("Cannot write to the data folder {}: {}.", folder_.string(), reason));
  };
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) throw unusable(error.message());
  OpenFile held(folder_, O_RDONLY | O_DIRECTORY);
  if (!held) throw unusable(std::strerror(errno));
  // The lock sits on the folder itself and does not wait. Only a lock held elsewhere stops the
  // start; a failure for another reason, such as a file system without locks, is let through.
  if (flock(held.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(fmt::format("Ludrel is already running on the data folder {}.", folder_.string()));
  }
  constexpr std::string_view kProbe = ".writable";
  // Appending nothing still creates the file, which proves that the folder can be written to.
  if (!Put(kProbe, "", true)) throw unusable(lastError_);
  unlink(PathOf(kProbe).c_str());
  // Released only after the last throw. Until then `held` closes the descriptor, as the destructor
  // of a half-built object does not run.
  lock_ = held.Release();
}

DiskFiles::~DiskFiles() { close(lock_); }

// Compares whole parts of the path, so "a/../b" is refused while "a..b" is a plain name. A zero
// byte is refused because system calls would end the name there.
std::filesystem::path DiskFiles::PathOf(std::string_view name) const {
  const std::filesystem::path relative(name);
  const bool escapes = relative.is_absolute() || std::ranges::find(relative, "..") != relative.end();
  if (name.empty() || escapes || name.find('\0') != std::string_view::npos) return {};
  return folder_ / relative;
}

// Must directly follow the failing call, before another one can change `errno`.
bool DiskFiles::Check(bool succeeded) {
  if (!succeeded) lastError_ = std::strerror(errno);
  return succeeded;
}

// `lstat` looks at a link itself, so a link to nothing exists here, while `Size` follows it and
// gives 0.
bool DiskFiles::Exists(std::string_view name) const {
  struct stat status {};
  return lstat(PathOf(name).c_str(), &status) == 0;
}

uint64_t DiskFiles::Size(std::string_view name) const {
  struct stat status {};
  return stat(PathOf(name).c_str(), &status) == 0 ? status.st_size : 0;
}

std::optional<std::string> DiskFiles::Read(std::string_view name) {
  const OpenFile file(PathOf(name), O_RDONLY);
  if (!Check(static_cast<bool>(file))) return std::nullopt;
  std::string content;
  char chunk[1 << 16];
  // A file of exactly the limit still passes: the loop runs once more and meets the end. One byte
  // more ends the loop with `EFBIG`.
  while (content.size() <= kLargestFile) {
    const ssize_t count = read(file.fd(), chunk, sizeof chunk);
    if (count == 0) return content;
    if (!Check(count > 0 || errno == EINTR)) return std::nullopt;
    content.append(chunk, std::max<ssize_t>(count, 0));
  }
  lastError_ = std::strerror(EFBIG);
  return std::nullopt;
}

bool DiskFiles::Put(std::string_view name, std::string_view content, bool append) {
  const std::filesystem::path path = PathOf(name);
  std::error_code ignored;  // Opening the file says what is wrong.
  if (name.find('/') != std::string_view::npos) std::filesystem::create_directories(path.parent_path(), ignored);
  const OpenFile file(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
  // `Check` runs while the file is still open, so closing it cannot disturb `errno`. Only a whole
  // write waits for the disk; an append returns sooner and may be lost in a power cut.
  return Check(file && WriteAll(file.fd(), content) && (append || fsync(file.fd()) == 0));
}

bool DiskFiles::Write(std::string_view name, std::string_view content) { return Put(name, content, false); }

bool DiskFiles::Append(std::string_view name, std::string_view content) { return Put(name, content, true); }

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
  // An existing target is replaced in one step, so a reader finds either the old file or the new
  // one.
  if (!Check(rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0)) return false;
  SyncFolderOf(PathOf(to));
  return true;
}

bool DiskFiles::Remove(std::string_view name) {
  // A file that is already gone counts as removed.
  if (unlink(PathOf(name).c_str()) != 0) return Check(errno == ENOENT);
  SyncFolderOf(PathOf(name));
  return true;
}

}  // namespace ludrel
