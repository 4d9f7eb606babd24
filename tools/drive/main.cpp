// ludrel-drive: reads commands from standard input and answers each with a line of JSON. See docs/DRIVER.md.

#include <iostream>

#include "driver/driver.h"
#include "host/system/command_line.h"

namespace ludrel {
namespace {

HeadlessOptions ReadOptions(int argc, char** argv) {
  const CommandLine line(argc, argv,
                         "ludrel-drive --data DIR [--seed N] [--size 1280x720] [--now 2027-01-01T12:00:00Z] [--debug]",
                         {"--data", "--seed", "--size", "--now"}, {"--debug"});
  HeadlessOptions options;
  if (!line.Has("--data")) line.Refuse("A data folder is needed");
  options.dataFolder = *line.Value("--data");
  options.seed = line.Number("--seed", options.seed);
  options.debugConsole = line.Has("--debug");
  line.ReadSize("--size", options.width, options.height);
  if (const auto text = line.Value("--now")) {
    const auto now = DateTime::ParseIso(*text);
    if (!now) line.Refuse("--now takes a date and a time");
    options.now = now->ToUtc();
  }
  return options;
}

int Drive(int argc, char** argv) {
  Driver driver(ReadOptions(argc, argv));
  for (std::string command; !driver.HasQuit() && std::getline(std::cin, command);) {
    std::cout << driver.Execute(command) << std::endl;
  }
  driver.Quit();
  return 0;
}

}  // namespace
}  // namespace ludrel

int main(int argc, char** argv) {
  return ludrel::RunProgram([=] { return ludrel::Drive(argc, argv); });
}
