/*
 * Plays the game through text commands answered in JSON, either in a child process over pipes or
 * in a driver inside the test. Try picks the route, Do turns a failed reply into an exception, and
 * the other actions and queries are built on Do. Log lines are gathered here before a game ends,
 * so that they outlive it and the destructor can judge them together.
 */
#include "support/game.h"

#include <fmt/core.h>

#include "driver/driver.h"
#include "support/child_process.h"

namespace ludrel {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Each(const Json& list, const char* member) {
  std::vector<std::string> values;
  for (const Json& entry : list) values.push_back(entry[member]);
  return values;
}

}  // namespace

// A Number of 2.5 with an Exponent of 3 gives 2500. A missing member throws.
double ValueOf(const Json& amount) {
  return amount.at("Number").get<double>() * std::pow(10., amount.at("Exponent").get<double>());
}

Game::Game() { options.dataFolder = folder_.Path(); }

Game::~Game() {
  // An exception that left a destructor would end the whole test program, so it is reported as a
  // failure instead.
  try {
    if (process_) Quit();
    // Fetches the last lines of a game in the test's process; after Quit nothing is running and
    // the stored lines are kept.
    Log();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  for (const std::string& line : log_) {
    const bool tolerated = std::ranges::any_of(tolerated_, [&](const auto& part) { return Contains(line, part); });
    if (!tolerated && (line.starts_with("Missing ") || line.starts_with("Exception: "))) ADD_FAILURE() << line;
  }
}

Game& Game::WithSave(const Json& members) {
  folder_.Write("SaveData", members.dump());
  return *this;
}

Game& Game::Start() {
  std::vector<std::string> arguments{"--data", options.dataFolder,
                                     "--seed", std::to_string(options.seed),
                                     "--size", fmt::format("{}x{}", options.width, options.height),
                                     "--now",  options.now.ToIso()};
  if (options.debugConsole) arguments.emplace_back("--debug");
  process_ = std::make_unique<ChildProcess>("ludrel-drive", arguments);
  return *this;
}

Game& Game::StartHere() {
  driver_ = std::make_unique<Driver>(options);
  return *this;
}

Game& Game::Launch() {
  Start().WaitForFarm();
  return *this;
}

Game& Game::LaunchHere() {
  StartHere().WaitForFarm();
  return *this;
}

// Advances a second at a time, at 20 frames per second to save work, and gives up after 60 of
// them.
void Game::WaitForFarm() {
  for (int seconds = 0; State()["loading"]; ++seconds) {
    if (seconds == 60) throw std::runtime_error("the game does not finish loading");
    Wait(1, 20);
  }
}

// Must come before the game ends, since the log and the clock can be asked for only while it runs.
void Game::NoteEnd() {
  Log();
  options.now = *DateTime::ParseIso(State()["now"].get<std::string>());
}

void Game::Quit() {
  NoteEnd();
  Do("quit");
  if (process_) {
    EXPECT_EQ(process_->Finish(), 0);
  }
  process_.reset();
  driver_.reset();
}

void Game::Kill() {
  NoteEnd();
  // Destroying the ChildProcess kills it, so the game gets no chance to save.
  process_.reset();
}

// Time away is added to the clock noted at the end: with 3600 the next launch starts an hour
// later. The new game runs in a process of its own, even if the old one did not.
Game& Game::Relaunch(double secondsAway) {
  if (Running()) Quit();
  options.now = options.now.AddSeconds(secondsAway);
  return Launch();
}

Json Game::Try(const std::string& command) {
  if (!Running()) throw std::runtime_error("the game is not running");
  if (driver_) return Json::parse(driver_->Execute(command));
  process_->WriteLine(command);
  const std::string reply = process_->ReadLine();
  if (!reply.empty()) return Json::parse(reply);
  // An empty reply means that the child's output has ended. Dropping the process makes Running
  // false, so the destructor does not ask a dead game for its log.
  process_.reset();
  throw std::runtime_error("the game ended at: " + command);
}

Json Game::Do(const std::string& command) {
  Json reply = Try(command);
  if (reply["ok"]) return reply;
  // The message lists what could have been pressed, which usually explains a failed tap.
  throw std::runtime_error(
      fmt::format("{}: {}; targets: {}", command, reply["error"].get<std::string>(), Json(Targets()).dump()));
}

void Game::Wait(double seconds, int framesPerSecond) { Do(fmt::format("wait {} {}", seconds, framesPerSecond)); }

void Game::AwaitTarget(const std::string& target) {
  // Tries for about 3 seconds (15 times 0.2) and then returns without complaint; the command that
  // follows reports the missing target.
  for (int tries = 0; tries < 15 && !CanPress(target); ++tries) Wait(0.2);
}

void Game::Tap(const std::string& target, double settle) {
  AwaitTarget(target);
  Do("tap " + target);
  if (settle > 0) Wait(settle);
}

void Game::Hold(const std::string& target, double seconds) {
  AwaitTarget(target);
  Do(fmt::format("hold {} {}", target, seconds));
}

void Game::WatchVideo() {
  // The confirm button closes the video, so the wait must outlast it.
  Wait(7, 20);
  Tap("Sheet.Confirm", 1.5);
}

void Game::ClosePopups() {
  // Ten presses at most, so a popup that ignores the back button cannot hang the test.
  for (int presses = 0; presses < 10 && !Popups().empty(); ++presses) {
    Do("back");
    Wait(1);
  }
}

std::vector<std::string> Game::Targets() { return Each(Do("screen")["targets"], "name"); }

bool Game::CanPress(const std::string& target) { return std::ranges::count(Targets(), target) > 0; }

std::vector<std::string> Game::Texts() { return Each(Do("screen")["texts"], "text"); }

bool Game::Shows(const std::string& part) {
  return std::ranges::any_of(Texts(), [&](const auto& text) { return Contains(text, part); });
}

const std::vector<std::string>& Game::Log() {
  if (Running()) {
    const Json reply = Do("log");
    // Replies are appended to the lines of earlier calls and launches, so a count covers the whole
    // test.
    for (const Json& line : reply["lines"]) log_.push_back(line);
  }
  return log_;
}

int Game::CountLogged(const std::string& part) {
  // Counts lines, so a part that occurs twice in one line counts once.
  return static_cast<int>(std::ranges::count_if(Log(), [&](const auto& line) { return Contains(line, part); }));
}

}  // namespace ludrel
