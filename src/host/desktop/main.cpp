// ludrel: the game in a window.

#include <cstdlib>
#include <iostream>

#include "host/desktop/desktop_host.h"
#include "host/system/command_line.h"

namespace ludrel {
namespace {

constexpr std::string_view kUsage = "ludrel [--data DIR] [--debug]";

// The order is --data, then XDG_DATA_HOME, then HOME. With XDG_DATA_HOME=/x the result is
// /x/ludrel. A relative value is passed over, as the XDG rules ask, and HOME=/h then gives
// /h/.local/share/ludrel.
std::filesystem::path DataFolder(const CommandLine& line) {
  if (const auto chosen = line.Value("--data")) return *chosen;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "ludrel";
  const char* home = std::getenv("HOME");
  if (!home || *home == '\0') line.Refuse("HOME is not set, so a data folder is needed");
  return std::filesystem::path(home) / ".local" / "share" / "ludrel";
}

int Play(int argc, char** argv) {
  const CommandLine line(argc, argv, kUsage, {"--data"}, {"--debug", "--help"});
  if (line.Has("--help")) {
    std::cout << "Usage: " << kUsage << '\n';
    return 0;
  }
  // The folder is worked out only here, so --help answers even without HOME. The host is a
  // temporary, destroyed before the return.
  DesktopHost(DataFolder(line), line.Has("--debug")).Run();
  return 0;
}

}  // namespace
}  // namespace ludrel

int main(int argc, char** argv) {
  return ludrel::RunProgram([=] { return ludrel::Play(argc, argv); });
}
