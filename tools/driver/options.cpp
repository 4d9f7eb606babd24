/*
 * Turns the command line into the host's options; a data folder is required, while a seed or a
 * time left out keeps the default.
 */
#include "driver/options.h"

namespace ludrel {

HeadlessOptions ReadHeadlessOptions(const CommandLine& line) {
  HeadlessOptions options;
  const auto folder = line.Value("--data");
  if (!folder) line.Refuse("A data folder is needed");
  options.dataFolder = *folder;
  options.seed = line.Number("--seed", options.seed);
  options.debugConsole = line.Has("--debug");
  line.ReadSize("--size", options.width, options.height);
  if (const auto text = line.Value("--now")) {
    const auto now = DateTime::ParseIso(*text);
    if (!now) line.Refuse("--now takes a date and a time");
    // Kept in UTC, whatever offset was typed.
    options.now = now->ToUtc();
  }
  return options;
}

}  // namespace ludrel
