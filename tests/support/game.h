#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "support/temp_folder.h"

namespace ludrel {

class ChildProcess;
class Driver;

using Json = nlohmann::ordered_json;

/// The real game on a data folder of its own, played through the driver. A command that fails ends the test, and so
/// that no test has to ask, a "Missing " or "Exception: " line in the log fails it.
class Game {
 public:
  /// These apply to the next launch. A relaunch goes on from the clock at which the game ended.
  HeadlessOptions options;

  Game();
  ~Game();

  const TempFolder& Folder() const { return folder_; }
  /// Stores a save file with these members; the game completes it as it loads.
  Game& WithSave(const Json& members);

  /// Starts the game in a process of its own, and waits until the clouds have opened.
  Game& Launch();
  /// The same inside the test's process, so that the test can reach the game's objects. At most once per test.
  Game& LaunchHere();
  /// These stop at the first frame of the loading screen.
  Game& Start();
  Game& StartHere();
  void WaitForFarm();

  void Quit();
  /// SIGKILL. Not for a game in the test's process.
  void Kill();
  /// Quits if it is running, lets time pass, and launches again.
  Game& Relaunch(double secondsAway = 0);

  /// Sends a driver command and gives the reply. `Try` lets it fail.
  Json Do(const std::string& command);
  Json Try(const std::string& command);
  void Wait(double seconds, int framesPerSecond = 60);
  /// Waits a little, if need be, for the target to become pressable, as a player would; then taps it and waits
  /// `settle`.
  void Tap(const std::string& target, double settle = 0.6);
  void Hold(const std::string& target, double seconds);
  /// Watches the video that is opening to its end, and closes it.
  void WatchVideo();
  /// Presses back until no popup is left.
  void ClosePopups();

  Json State() { return Do("state"); }
  Json Player() { return State()["player"]; }
  std::vector<std::string> Popups() { return State()["popups"]; }
  std::vector<std::string> Targets();
  bool CanPress(const std::string& target);
  std::vector<std::string> Texts();
  /// Whether a visible text contains `part`.
  bool Shows(const std::string& part);
  /// Everything logged since the first launch.
  const std::vector<std::string>& Log();
  int CountLogged(const std::string& part);
  /// Lets log lines that contain `part` pass.
  void Tolerate(std::string part) { tolerated_.push_back(std::move(part)); }

  /// Only for a game in the test's process.
  Driver& driver() { return *driver_; }

 private:
  bool Running() const { return process_ || driver_; }
  void AwaitTarget(const std::string& target);
  void NoteEnd();

  TempFolder folder_;
  std::unique_ptr<ChildProcess> process_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> log_, tolerated_;
};

/// The value of a saved amount, {"Number", "Exponent"}.
double ValueOf(const Json& amount);

}  // namespace ludrel
