/// The game abused for a long time: a monkey on the screen, kills at random moments, and a day of play. The tests
/// run each for a little while and `ludrel-soak` for as long as one likes. What breaks is a `Finding`.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace ludrel {

class Driver;

using Json = nlohmann::ordered_json;

struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
  /// Every driver command up to the finding, where they are known; `ludrel-drive` repeats them on the same save.
  std::vector<std::string> commands;
};

/// The saved games that a run starts from: none at all, a farm in mid game, and the late game.
enum class StartSave { New, Middle, Late };
inline constexpr StartSave kStartSaves[] = {StartSave::New, StartSave::Middle, StartSave::Late};
const char* NameOf(StartSave save);
/// Empty for a new game.
std::optional<Json> SaveFor(StartSave save);

/// Plays at random with every command of the driver: taps, holds, drags, back, pauses and absences, the clock moved
/// either way, the network cut and services failing. After every action the game must have answered within the hang
/// limit, logged no exception and kept every balance finite and not negative; every few actions, so must every
/// amount of the save that the driver reports.
class Monkey {
 public:
  static constexpr unsigned kHangSeconds = 60;

  Monkey(Driver& driver, uint64_t seed);
  ~Monkey();

  /// One action and its checks. False once the game has quit.
  bool Act();
  /// Does what a player would to get back to the farm, with the network and services left as they are, and checks
  /// that it then takes input and that its time runs.
  void ReturnToFarm();
  int64_t Actions() const { return actions_; }

 private:
  std::string Choose();
  Json Run(const std::string& command);
  /// With `whole`, also every amount of the save as the driver reports it.
  void Check(const std::string& command, bool whole);
  [[noreturn]] void Fail(const std::string& what) const;
  double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
  /// From `low` to `high`, each tenfold as likely as the next.
  double Spread(double low, double high);
  size_t Below(size_t limit) { return random_() % limit; }

  Driver& driver_;
  std::mt19937_64 random_;
  int64_t actions_ = 0;
  bool paused_ = false;
  Json state_;  ///< The answer to the last "state".
  std::deque<std::string> recent_;
  std::vector<std::string> history_;
};

struct MonkeyRun {
  int64_t actions = 0;
  bool quit = false;  ///< The game was quit from inside, which ends the run.
};

/// `actions` actions, with a return to the farm every `returnEvery` and at the end. Throws `Finding`.
MonkeyRun RunMonkey(Driver& driver, uint64_t seed, int64_t actions, int64_t returnEvery = 250);

struct KillRun {
  int kills = 0;
  int whileLoading = 0, whileBusy = 0;  ///< Kills during the launch, and before all commands had been answered.
  int64_t saves = 0;                    ///< Saves known to have completed before a kill.
};

/// Launches `ludrel-drive` on one data folder again and again, has it save often and kills it at a random moment.
/// Each launch must load a save no older than the last one known complete. Throws `Finding`.
KillRun RunKills(int kills, uint64_t seed);

/// How much the game holds at a moment of a long play.
struct Sample {
  double hours;
  size_t nodes, components, routines, tweens;
  int64_t heapBytes, residentBytes;
  int64_t logLines;  ///< Since the previous sample.
  int64_t largestFileBytes, folderBytes;
};

struct LongPlay {
  double hours = 24, sampleHours = 1, framesPerSecond = 60;
  uint64_t seed = 1;
};

/// `hours` of virtual time of ordinary play, sampled every `sampleHours` with all popups closed. Throws `Finding`
/// when a later sample exceeds the most of the first third of the play in what should stay flat, or when a file of
/// the data folder grows beyond its bound.
std::vector<Sample> PlayLong(Driver& driver, const std::filesystem::path& folder, const LongPlay& play);
std::string Describe(const Sample& sample);

}  // namespace ludrel
