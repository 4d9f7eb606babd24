// ludrel-bot: plays the game as the regular player does, and prints how far it got when. See docs/BALANCE.md.

#include <fmt/core.h>

#include "bot/bot.h"
#include "driver/driver.h"
#include "driver/options.h"

namespace ludrel {
namespace {

// The exit code is 0 only when Play reports success.
int Run(int argc, char** argv) {
  // The first list holds the options that take a value, the second the plain switches.
  const CommandLine line(
      argc, argv,
      "ludrel-bot --data DIR [--seed N] [--now TIME] [--days 180] [--steps N] [--brisk] [--skip-videos] [--verbose]",
      {"--data", "--seed", "--size", "--now", "--days", "--steps"}, {"--brisk", "--skip-videos", "--verbose"});
  // Loading is played out before the bot is made, one second at a time with five frames each.
  Driver driver(ReadHeadlessOptions(line));
  while (driver.Loading()) driver.Wait(1, 5);
  const bool succeeded = Bot(driver, {.days = static_cast<double>(line.Number("--days", 180)),
                                      .steps = static_cast<int>(line.Number("--steps", 0)),
                                      .brisk = line.Has("--brisk"),
                                      .skipsVideos = line.Has("--skip-videos"),
                                      .verbose = line.Has("--verbose")})
                             .Play();
  // Does nothing when the game has already quit by itself.
  driver.Quit();
  fmt::print("left at {}\n", DateTime::UtcNow().ToIso());
  return succeeded ? 0 : 1;
}

}  // namespace
}  // namespace ludrel

int main(int argc, char** argv) {
  return ludrel::RunProgram([=] { return ludrel::Run(argc, argv); });
}
