// ludrel-soak monkey|kills|day [--count N] [--seed N] [--jobs N] [--fps N]: the long runs of the soak tests, which
// print what they measured, or the first finding and how to repeat it. Best run in the sanitizer build.
//   monkey: N actions in all (a million), in runs of 20,000 that start from each saved game in turn, side by side.
//   kills:  N kills (a thousand).
//   day:    N hours of virtual play (24), at --fps frames a second (60).
#include <fmt/core.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>

#include "driver/driver.h"
#include "host/system/command_line.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace ludrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int64_t kActionsPerRun = 20'000;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

/// Writes the saved game into a fresh data folder, and launches the game on it up to its farm.
std::unique_ptr<Driver> Launch(const TempFolder& data, StartSave save, uint64_t seed) {
  if (const auto members = SaveFor(save)) data.Write("SaveData", members->dump());
  auto driver = std::make_unique<Driver>(HeadlessOptions{.dataFolder = data.Path(), .seed = seed});
  for (int seconds = 0; driver->Loading(); ++seconds) {
    if (seconds == 60) throw Finding("the game does not finish loading");
    driver->Wait(1, 20);
  }
  return driver;
}

struct Child {
  int64_t run;
  int output;
};

/// One run of the monkey in a process of its own, since a process can launch the game once. It writes the number
/// of actions that it did to `output`, and exits with 1 after a finding.
[[noreturn]] void MonkeyRunInChild(int64_t run, uint64_t seed, int64_t length, int output) {
  const StartSave save = kStartSaves[run % std::size(kStartSaves)];
  const int status = RunProgram([&] {
    const TempFolder data;
    int64_t actions = 0;
    try {
      actions = RunMonkey(*Launch(data, save, seed), seed, length).actions;
    } catch (const Finding& finding) {
      fmt::print(stderr, "Finding in the run with seed {} from the {} save:\n{}\n", seed, NameOf(save), finding.what());
      const std::string script = fmt::format("monkey-{}.commands", seed);
      std::ofstream(script) << fmt::format("{}\n", fmt::join(finding.commands, "\n"));
      if (const auto members = SaveFor(save)) std::ofstream(script + ".save") << members->dump();
      fmt::print(stderr, "To repeat it: ludrel-drive --data FOLDER --seed {} < {}, with {}.save in FOLDER/SaveData\n",
                 seed, script, script);
      return 1;
    }
    if (write(output, &actions, sizeof actions) != sizeof actions) return 1;
    return 0;
  });
  std::fflush(nullptr);
  _exit(status);
}

int Monkeys(int64_t wanted, uint64_t seed, int jobs) {
  const auto start = SteadyClock::now();
  std::map<pid_t, Child> children;
  int64_t actions = 0, started = 0, finished = 0, nextReport = 100'000;
  bool found = false;
  while (!children.empty() || (!found && started * kActionsPerRun < wanted)) {
    if (!found && started * kActionsPerRun < wanted && static_cast<int>(children.size()) < jobs) {
      int pipe_ends[2];
      if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
      const pid_t pid = fork();
      if (pid == 0) {
        close(pipe_ends[0]);
        MonkeyRunInChild(started, seed + static_cast<uint64_t>(started),
                         std::min(kActionsPerRun, wanted - started * kActionsPerRun), pipe_ends[1]);
      }
      close(pipe_ends[1]);
      children[pid] = {started++, pipe_ends[0]};
      continue;
    }
    int status = 0;
    const pid_t pid = wait(&status);
    const Child child = children.at(pid);
    children.erase(pid);
    int64_t done = 0;
    const bool reported = read(child.output, &done, sizeof done) == sizeof done;
    close(child.output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !reported) {
      found = true;
      fmt::print("The run with seed {} from the {} save failed: {}\n", seed + static_cast<uint64_t>(child.run),
                 NameOf(kStartSaves[child.run % std::size(kStartSaves)]),
                 WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                     : fmt::format("exit status {}", WEXITSTATUS(status)));
      continue;
    }
    actions += done;
    ++finished;
    if (actions >= nextReport) {
      fmt::print("{} actions in {} runs, {:.0f} s\n", actions, finished, SecondsSince(start));
      std::fflush(stdout);
      nextReport += 100'000;
    }
  }
  fmt::print("{}: {} actions in {} complete runs of the monkey, {:.0f} s\n", found ? "Finding" : "No finding", actions,
             finished, SecondsSince(start));
  return found ? 1 : 0;
}

int Kills(int kills, uint64_t seed) {
  const auto start = SteadyClock::now();
  const KillRun run = RunKills(kills, seed);
  fmt::print(
      "No finding: {} kills, {} of them while loading and {} with commands unanswered; {} saves known complete "
      "before them; {:.0f} s\n",
      run.kills, run.whileLoading, run.whileBusy, run.saves, SecondsSince(start));
  return 0;
}

int Day(double hours, double framesPerSecond, uint64_t seed) {
  const auto start = SteadyClock::now();
  const TempFolder data;
  const std::unique_ptr<Driver> driver = Launch(data, StartSave::Middle, seed);
  const auto print = [](const Sample& sample) { fmt::print("{}\n", Describe(sample)); };
  try {
    for (const Sample& sample :
         PlayLong(*driver, data.Path(), {.hours = hours, .framesPerSecond = framesPerSecond, .seed = seed}))
      print(sample);
  } catch (const Finding& finding) {
    fmt::print("Finding: {}\n", finding.what());
    return 1;
  }
  fmt::print("No finding: {} hours of play at {} frames a second in {:.0f} s\n", hours, framesPerSecond,
             SecondsSince(start));
  return 0;
}

int Soak(int argc, char** argv) {
  // The kind of run stands where the options expect the program's name.
  const CommandLine line(argc - 1, argv + 1, "ludrel-soak monkey|kills|day [--count N] [--seed N] [--jobs N] [--fps N]",
                         {"--count", "--seed", "--jobs", "--fps"});
  const std::string kind = argc > 1 ? argv[1] : "";
  const uint64_t seed = line.Number("--seed", 1);
  if (kind == "monkey") {
    const auto jobs = static_cast<int>(line.Number("--jobs", std::max(1L, sysconf(_SC_NPROCESSORS_ONLN) / 2)));
    return Monkeys(static_cast<int64_t>(line.Number("--count", 1'000'000)), seed, jobs);
  }
  if (kind == "kills") return Kills(static_cast<int>(line.Number("--count", 1000)), seed);
  if (kind == "day") {
    return Day(static_cast<double>(line.Number("--count", 24)), static_cast<double>(line.Number("--fps", 60)), seed);
  }
  line.Refuse("Which run: monkey, kills or day?");
}

}  // namespace
}  // namespace ludrel

int main(int argc, char** argv) {
  return ludrel::RunProgram([=] { return ludrel::Soak(argc, argv); });
}
