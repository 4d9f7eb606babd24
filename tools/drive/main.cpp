// ludrel-drive: reads commands from standard input and answers each with a line of JSON. See docs/DRIVER.md.

#include <iostream>

#include "driver/driver.h"
#include "driver/options.h"

namespace ludrel {
namespace {

int Drive(int argc, char** argv) {
  const CommandLine line(argc, argv,
                         "ludrel-drive --data DIR [--seed N] [--size 1280x720] [--now 2027-01-01T12:00:00Z] [--debug]",
                         {"--data", "--seed", "--size", "--now"}, {"--debug"});
  Driver driver(ReadHeadlessOptions(line));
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
