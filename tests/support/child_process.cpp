/*
 * Starts a program with pipes in place of its standard streams and talks to it line by line.
 * Finish is the one place that closes the streams and collects the exit status; Kill and
 * KillAndReadRest send the signal first and then go through it. A pid of 0 marks a child that is
 * already finished.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace ludrel {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, bool captureErrors) {
  // Writing to a child that has died then returns an error instead of ending the test process.
  std::signal(SIGPIPE, SIG_IGN);
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // The pointers refer into the strings, so the arguments must not change between here and the
  // spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int toChild[2], fromChild[2];
  // Close-on-exec leaves the child just the copies made by dup2. If it inherited the write end of
  // its own input, it would not see that input end.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  if (captureErrors) posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDERR_FILENO);
  const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held the child's ends, reading would not reach the end of output after the
  // child exits.
  close(toChild[0]);
  close(fromChild[1]);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
  input_ = fdopen(toChild[1], "w");
  output_ = fdopen(fromChild[0], "r");
}

void ChildProcess::WriteLine(std::string_view line) {
  std::fprintf(input_, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(input_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  // An empty line and the end of output both come back as an empty string.
  for (int c = 0; (c = getc_unlocked(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
  return line;
}

int ChildProcess::Finish() {
  if (pid_ == 0) return -1;
  // Closing the input first tells the child that nothing more will come; waiting before that could
  // last forever.
  std::fclose(input_);
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  std::fclose(output_);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
  if (pid_ != 0) kill(pid_, SIGKILL);
  Finish();
}

std::vector<std::string> ChildProcess::KillAndReadRest() {
  std::vector<std::string> lines;
  if (pid_ == 0) return lines;
  kill(pid_, SIGKILL);
  std::string line;
  // What was written before the kill is still in the pipe and is read to its end. A last line
  // without a newline is dropped.
  for (int c = 0; (c = getc_unlocked(output_)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      lines.push_back(std::exchange(line, {}));
    }
  }
  Finish();
  return lines;
}

}  // namespace ludrel
