/*
 * Kills the game at random moments and checks that no completed save is lost. The lives share one
 * data folder: Live starts a child process, loads what the earlier lives left, sends a burst of
 * commands and ends the process, mostly without waiting for the burst to finish. The replies show
 * which saves had completed, and saved_ keeps the last of them as the least that the next load
 * must show. The virtual clock in now_ moves on from life to life.
 */
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/base/date_time.h"
#include "soak/soak.h"
#include "support/child_process.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace ludrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Commands that a burst is made of, and the virtual seconds that each may take. Pausing saves the game.
struct Step {
  const char* command;
  double seconds;
};
constexpr Step kSteps[] = {{"tap Plot1", 0.05}, {"tap Plot2", 0.05}, {"tap Plot3", 0.05}, {"tap Plot4", 0.05},
                           {"tap Plot5", 0.05}, {"tap Plot6", 0.05}, {"wait 0.5", 0.5},   {"back", 0.02},
                           {"pause", 0},        {"resume", 0},       {"away 30", 30}};
constexpr int kStepsInBurst = 30;
/// One launch in this many is killed while it loads.
constexpr int kKillsWhileLoading = 8;

// A Number of 4.2 with an Exponent of 3 gives 4200.
double ValueOf(const Json& amount) {
  return amount.at("Number").get<double>() * std::pow(10., amount.at("Exponent").get<double>());
}

/// What a save holds that only grows.
struct Progress {
  double lifetimeEarnings = 0;
  int64_t launches = 0;
};

Progress ProgressOf(const Json& player) {
  return {ValueOf(player.at("LifetimeEarnings")), player.at("LaunchesCount").get<int64_t>()};
}

class Lives {
 public:
  // The save is written once; later launches go on from the files that the killed ones left.
  explicit Lives(uint64_t seed) : random_(seed), seed_(seed) { data_.Write("SaveData", SixPlotSave().dump()); }

  /// One launch, which ends with a kill.
  void Live(int life) {
    ChildProcess game("ludrel-drive",
                      {"--data", data_.Path().string(), "--seed", std::to_string(seed_ + life), "--now", now_.ToIso()});
    // True for lives 7, 15, 23 and so on. By then life 0 has measured loadSeconds_, from which the
    // moment of the kill is drawn. Since saved_ stays as it was, the next full load judges this
    // kill too.
    if (life % kKillsWhileLoading == kKillsWhileLoading - 1) {
      game.WriteLine("wait 10 20");
      Sleep(loadSeconds_);
      game.KillAndReadRest();
      // The ten seconds of the wait and one more, so that the next launch does not start earlier
      // than this one may have got.
      now_ = now_.AddSeconds(11);
      ++whileLoading_;
      return;
    }
    const auto start = SteadyClock::now();
    Json state = Load(game, life);
    loadSeconds_ = std::chrono::duration<double>(SteadyClock::now() - start).count();

    std::vector<std::string> burst;
    double virtualSeconds = 1;
    for (int step = 0; step < kStepsInBurst; ++step) {
      const Step& chosen = kSteps[random_() % std::size(kSteps)];
      // A state just before each save tells what the save holds at least.
      if (chosen.command[0] == 'p' || chosen.command[0] == 'a') burst.emplace_back("state");
      burst.emplace_back(chosen.command);
      virtualSeconds += chosen.seconds;
    }
    // Counts from the game's clock after loading, since loading takes virtual time as well. A
    // burst of 30 taps on plots gives 1 + 30 * 0.05 = 2.5, rounded up to 3 seconds.
    now_ = DateTime::ParseIso(state["now"].get<std::string>())->AddSeconds(std::ceil(virtualSeconds));

    const auto sent = SteadyClock::now();
    // The whole burst is sent before a reply is read, so the game is at work while this side
    // sleeps.
    for (const std::string& command : burst) game.WriteLine(command);
    std::vector<std::string> replies;
    if (burstSeconds_ == 0) {  // The first burst runs to its end, to learn how long one takes.
      for (size_t reply = 0; reply < burst.size(); ++reply) replies.push_back(game.ReadLine());
      burstSeconds_ = std::chrono::duration<double>(SteadyClock::now() - sent).count();
      game.KillAndReadRest();
    } else {
      // If the first burst took 2 seconds, the kill comes after 0 to 2.4, so it may also fall
      // after the last command.
      Sleep(burstSeconds_ * 1.2);
      replies = game.KillAndReadRest();
    }
    if (replies.size() < burst.size()) ++whileBusy_;

    Json lastState;
    for (size_t index = 0; index < replies.size() && index < burst.size(); ++index) {
      const Json reply = Json::parse(replies[index], nullptr, false);
      if (reply.is_discarded()) break;  // Cut off by the kill.
      if (burst[index] == "state") lastState = reply;
      // Replies come in the order of the commands, so the index pairs them. A save counts once its
      // reply has arrived; one that was cut off may or may not have reached the disk and proves
      // nothing.
      if ((burst[index] == "pause" || burst[index].starts_with("away")) && reply["ok"] && !lastState.is_null()) {
        saved_ = ProgressOf(lastState["player"]);
        ++saves_;
      }
    }
  }

  /// A launch that only checks what it loads.
  void LoadAgain(int life) {
    ChildProcess game("ludrel-drive", {"--data", data_.Path().string(), "--now", now_.ToIso()});
    Load(game, life);
  }

  KillRun Counts(int kills) const { return {kills, whileLoading_, whileBusy_, saves_}; }

 private:
  void Sleep(double most) {
    std::this_thread::sleep_for(std::chrono::duration<double>(std::uniform_real_distribution(0., most)(random_)));
  }

  [[noreturn]] void Fail(int life, const std::string& what) const {
    throw Finding(fmt::format("launch {} after {} kills (seed {}): {}", life, life, seed_, what));
  }

  Json Ask(ChildProcess& game, int life, const std::string& command) {
    game.WriteLine(command);
    const std::string reply = game.ReadLine();
    if (reply.empty()) Fail(life, "the game ended at \"" + command + "\"");
    return Json::parse(reply);
  }

  /// Waits for the farm, and checks what was loaded.
  Json Load(ChildProcess& game, int life) {
    Json state = Ask(game, life, "state");
    for (int seconds = 0; state["loading"]; ++seconds) {
      if (seconds == 60) Fail(life, "the game does not finish loading");
      Ask(game, life, "wait 1 20");
      state = Ask(game, life, "state");
    }
    const Json log = Ask(game, life, "log");
    for (const Json& line : log["lines"]) {
      const std::string text = line;
      if (text.find("unreadable") != text.npos || text.starts_with("Exception: ") ||
          text.find("was not saved") != text.npos) {
        Fail(life, "it logged \"" + text + "\"");
      }
    }
    const Progress loaded = ProgressOf(state["player"]);
    // Earnings may be equal, but the launches must be more, because the running launch counts
    // itself: after a save with 3 launches, 4 is the least.
    if (loaded.lifetimeEarnings < saved_.lifetimeEarnings || loaded.launches <= saved_.launches) {
      Fail(life, fmt::format("it loaded {} earned in {} launches, though a save of {} in {} had completed",
                             loaded.lifetimeEarnings, loaded.launches, saved_.lifetimeEarnings, saved_.launches));
    }
    return state;
  }

  TempFolder data_;
  std::mt19937_64 random_;
  uint64_t seed_;
  DateTime now_ = *DateTime::ParseIso("2027-01-01T12:00:00Z");
  double loadSeconds_ = 0, burstSeconds_ = 0;
  Progress saved_;
  int64_t saves_ = 0;
  int whileLoading_ = 0, whileBusy_ = 0;
};

}  // namespace

KillRun RunKills(int kills, uint64_t seed) {
  Lives lives(seed);
  for (int life = 0; life < kills; ++life) lives.Live(life);
  // A kill is judged by the load that follows it, so the last one needs this extra launch.
  lives.LoadAgain(kills);
  return lives.Counts(kills);
}

}  // namespace ludrel
