#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ludrel {

/// One of the programs built beside the tests, running with pipes to its standard input and output.
class ChildProcess {
 public:
  /// With `captureErrors`, its standard error arrives with its output.
  ChildProcess(const std::string& program, std::vector<std::string> arguments, bool captureErrors = false);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  void WriteLine(std::string_view line);
  /// Empty at the end of its output.
  std::string ReadLine();
  /// Ends its input and waits for its exit status; -1 if a signal ended it.
  int Finish();
  /// SIGKILL, as a dead battery would.
  void Kill();
  /// The same, and the whole lines of output that it had written before it died.
  std::vector<std::string> KillAndReadRest();

 private:
  pid_t pid_ = 0;
  FILE *input_ = nullptr, *output_ = nullptr;
};

}  // namespace ludrel
