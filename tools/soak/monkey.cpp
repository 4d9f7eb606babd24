/*
 * Plays random commands, drawn from a seeded generator, into a running game and checks that it
 * still answers and holds sane data. `RunMonkey` repeats `Act`, which takes a command from
 * `Choose`, sends it through `Run` and hands the result to `Check`; at intervals `ReturnToFarm`
 * steers back to a known screen. `Run` records commands and sets an alarm, and `Fail` packs the
 * record into the `Finding` that it throws. The alarm, its handler and the message buffer belong
 * to the whole process, so only one `Monkey` may live at a time.
 */
#include <fmt/core.h>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "core/player_data.h"
#include "data/enum_names.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "host/headless/headless_host.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "soak/soak.h"
#include "support/saves.h"

namespace ludrel {
namespace {

// Bounds only the commands quoted in a finding's text; the full history goes along separately.
constexpr size_t kRecentKept = 40;
/// The balances and the log are checked after every action, and the whole save, which takes longer, after these.
constexpr int64_t kWholeCheckEvery = 20;
constexpr const char* kServices[] = {"backend", "ads", "store", "social", "games"};
/// The modes in which the farm takes the player's taps.
constexpr const char* kFarmModes[] = {"Collect", "Build", "Eco", "Recycle", "X2"};

/// What the watchdog prints when an answer does not come.
char hang_message[512];

// A signal handler may not allocate or format, so it writes text prepared beforehand. `_exit`
// skips unwinding: a hang ends the process with status 3 and throws no `Finding`.
void ReportHang(int) {
  const ssize_t ignored = write(STDERR_FILENO, hang_message, std::strlen(hang_message));
  (void)ignored;
  _exit(3);
}

bool Contains(const Json& list, std::string_view value) {
  return std::ranges::any_of(list, [&](const Json& entry) { return entry == value; });
}

/// The balances and every other amount of the save: present, finite and not negative.
std::optional<std::string> FindBadAmount(const Json& value, const std::string& path) {
  if (value.is_object() && value.contains("Number") && value.contains("Exponent")) {
    const Json &number = value["Number"], &exponent = value["Exponent"];
    // JSON has no NaN or infinity, and the library writes them as null, so an amount that is not a
    // number counts as bad too.
    if (!number.is_number() || !exponent.is_number() || !std::isfinite(number.get<double>()) ||
        number.get<double>() < 0) {
      return fmt::format("{} is {}", path, value.dump());
    }
    return std::nullopt;
  }
  // Arrays are walked like objects, with the index as key, so a path can read `player.x.0`. The
  // first bad amount ends the search.
  if (value.is_structured()) {
    for (const auto& [key, member] : value.items()) {
      if (auto bad = FindBadAmount(member, fmt::format("{}.{}", path, key))) return bad;
    }
  }
  return std::nullopt;
}

}  // namespace

const char* NameOf(StartSave save) {
  switch (save) {
    case StartSave::New:
      return "new";
    case StartSave::Middle:
      return "middle";
    default:
      return "late";
  }
}

std::optional<Json> SaveFor(StartSave save) {
  switch (save) {
    // Without a save, `Launch` writes no `SaveData` and the game starts fresh.
    case StartSave::New:
      return std::nullopt;
    case StartSave::Middle:
      return SixPlotSave();
    default:
      return LateGameSave();
  }
}

Monkey::Monkey(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) { std::signal(SIGALRM, ReportHang); }

Monkey::~Monkey() {
  // Cancelled before the default action returns, since that would kill the process. An alarm can
  // still be pending when `Execute` threw inside `Run`.
  alarm(0);
  std::signal(SIGALRM, SIG_DFL);
}

// Uniform in the exponent, so `low` must be above zero. Halfway, `Spread(1, 3e6)` gives about
// 1732, not 1.5 million.
double Monkey::Spread(double low, double high) { return low * std::pow(high / low, Uniform(0, 1)); }

std::string Monkey::Choose() {
  const auto pixel = [&] {
    return fmt::format("{:.0f} {:.0f}", Uniform(0, Screen::Width()), Uniform(0, Screen::Height()));
  };
  const std::vector<ScreenTarget> targets = ReadTargets();
  const auto target = [&]() -> std::string {
    // Falls back to a pixel, since `Below(0)` would divide by zero.
    if (targets.empty()) return pixel();
    return targets[Below(targets.size())].name;
  };
  // Quitting would end the run, and is no abuse.
  const auto exit = [](const Ref<FarmPopup>& popup) {
    return popup && popup->IsActive && popup->PopupType == PopupType::Exit;
  };
  if (std::ranges::any_of(PopupManager::Popups, exit)) return Below(2) ? "back" : "tap Popup.Close";
  // Half the actions during a pause end it; otherwise long stretches would go to a paused game.
  if (paused_ && Below(2) == 0) return "resume";
  // The limits below are cumulative, so a branch's share is its distance from the one before:
  // `roll < 38` after `roll < 30` is 8 in 100.
  const size_t roll = Below(100);
  if (roll < 30) return "tap " + target();
  if (roll < 38) {
    const std::optional<ScreenFinger> finger = ReadFinger();
    return "tap " + (finger && !finger->target.empty() ? finger->target : target());
  }
  if (roll < 45) return "tap " + pixel();
  if (roll < 51) return fmt::format("hold {} {:.2f}", Below(2) ? target() : pixel(), Spread(0.05, 3));
  if (roll < 57) return fmt::format("drag {} {} {:.2f}", pixel(), pixel(), Spread(0.05, 1.5));
  if (roll < 65) return "back";
  if (roll < 72) return fmt::format("wait {:.2f}", Uniform(0.05, 3));
  if (roll < 77) return fmt::format("wait {:.1f} 10", Spread(3, 120));
  if (roll < 80) return "pause";
  if (roll < 83) return fmt::format("away {:.0f}", Spread(1, 3e6));
  if (roll < 85) {
    // One clock change in twenty jumps about 3 to 32 years; the others stay under a year.
    const double seconds = Below(20) == 0 ? Spread(1e8, 1e9) : Spread(1, 3e7);
    return fmt::format("clock {:.0f}", Below(2) ? seconds : -seconds);
  }
  if (roll < 89) return Below(2) ? "net off" : "net on";
  if (roll < 95) return fmt::format("fail {} {}", kServices[Below(std::size(kServices))], Below(2) ? "on" : "off");
  return "resume";
}

Json Monkey::Run(const std::string& command) {
  // Recorded before it is sent, so that a finding includes the command that caused it.
  history_.push_back(command);
  if (command != "state" && command != "log") recent_.push_back(command);
  if (recent_.size() > kRecentKept) recent_.pop_front();
  // Formatted before the alarm is set, so the handler finds it whole. A long command may cut off
  // the terminator, but at most 511 bytes are written and the last byte of the static buffer stays
  // zero.
  fmt::format_to_n(hang_message, sizeof hang_message - 1, "Finding: no answer in {} s to \"{}\"\n{}", kHangSeconds,
                   command, '\0');
  alarm(kHangSeconds);
  const std::string reply = driver_.Execute(command);
  alarm(0);
  return Json::parse(reply);
}

void Monkey::Fail(const std::string& what) const {
  // This is the answer to the last "state", which may be older than the failure: one at action 39
  // can show action 20. The player's data is dropped to keep the text readable.
  Json shown = state_;
  shown.erase("player");
  std::vector<std::string> targets;
  for (const ScreenTarget& target : ReadTargets()) targets.push_back(target.name);
  Finding finding(fmt::format("{} after action {}\nIt shows {}\nand offers [{}]\nThe last commands:\n  {}", what,
                              actions_, shown.dump(), fmt::join(targets, " "), fmt::join(recent_, "\n  ")));
  finding.commands = history_;
  throw finding;
}

void Monkey::Check(const std::string& command, bool whole) {
  // Read straight from memory, without a command, so this adds nothing to the history. Only the
  // mantissa's sign matters: 5e-3 is a valid balance.
  for (const auto& [currency, amount] : PlayerData::Instance()->Money) {
    if (!std::isfinite(amount.Number) || amount.Number < 0) {
      Fail(fmt::format("the balance of {} is {}e{}", ToString(currency), amount.Number, amount.Exponent));
    }
  }
  for (const std::string& line : driver_.host().device().TakeLog()) {
    if (line.starts_with("Missing ") || line.starts_with("Exception: ")) Fail("logged \"" + line + "\"");
  }
  if (!whole) return;
  state_ = Run("state");
  if (!state_["ok"]) Fail(fmt::format("\"state\" failed after \"{}\": {}", command, state_.dump()));
  if (auto bad = FindBadAmount(state_["player"], "player")) Fail(*bad);
}

bool Monkey::Act() {
  if (driver_.HasQuit()) return false;
  const std::string command = Choose();
  // Follows the commands sent, not the game's answer.
  if (command == "pause") paused_ = true;
  if (command == "resume" || command.starts_with("away")) paused_ = false;
  Run(command);
  ++actions_;
  // An action that quits the game is counted but not checked.
  if (driver_.HasQuit()) return false;
  Check(command, actions_ % kWholeCheckEvery == 0);
  return true;
}

void Monkey::ReturnToFarm() {
  Run("resume");
  paused_ = false;
  bool there = false;
  // Each round refreshes `state_` first and picks its move from it. These commands enter the
  // history but not the action count.
  for (int round = 0; round < 60 && !there && !driver_.HasQuit(); ++round) {
    Check("the way back", true);
    const Json& state = state_;
    const std::string mode = state["mode"];
    const bool onFarm = !state["loading"] && state["popups"].empty() && !state["shop"] && state["sheet"].is_null() &&
                        std::ranges::count(kFarmModes, mode) > 0;
    // Input stays off while something on the way out plays its animation.
    there = onFarm && !ReadTargets().empty();
    if (onFarm) {
      // On the farm but without targets, it only waits and looks again.
      if (!there) Run("wait 0.5");
      continue;
    }
    // The round number varies the move, so that one without effect is not repeated forever. With
    // just a popup open, rounds 3, 4 and 5 send "back", `Popup.Close` and `Popup.Main`.
    if (!state["sheet"].is_null()) {
      Run(round % 2 ? "back" : "tap Sheet.Cancel");
    } else if (state["loading"] || mode == "GoogleActivity") {
      Run("wait 1 20");
      continue;
    } else if (!state["popups"].empty() && round % 3 > 0) {
      // A popup without a close button has to be answered, unless that would quit.
      Run(round % 3 == 2 && !Contains(state["popups"], "Exit") ? "tap Popup.Main" : "tap Popup.Close");
    } else if (mode == "Harvest" && state["popups"].empty()) {
      // The harvest ends once the player has tapped every plot.
      for (const ScreenTarget& target : ReadTargets()) {
        if (target.name.starts_with("Plot")) Run("tap " + target.name);
      }
    } else {
      Run(round % 2 && state["shop"] ? "tap Shop.Close" : "back");
    }
    Run("wait 0.5");
  }
  // Quitting on the way is no failure; a following `Act` returns false.
  if (driver_.HasQuit()) return;
  if (!there) Fail("cannot get back to a farm that takes input");
  const double before = Time::SinceStart();
  Run("wait 1");
  // Allows a tenth of slack: an advance of 0.95 passes, 0.5 fails.
  if (Time::SinceStart() - before < 0.9) Fail(fmt::format("time on the farm stands still at scale {}", Time::Scale()));
}

// With 600 actions and the default interval, it returns to the farm after 250, 500 and 600.
// `returnEvery` must not be zero.
MonkeyRun RunMonkey(Driver& driver, uint64_t seed, int64_t actions, int64_t returnEvery) {
  Monkey monkey(driver, seed);
  MonkeyRun run;
  while (monkey.Actions() < actions && !run.quit) {
    run.quit = !monkey.Act();
    if (!run.quit && (monkey.Actions() % returnEvery == 0 || monkey.Actions() == actions)) monkey.ReturnToFarm();
  }
  run.actions = monkey.Actions();
  return run;
}

}  // namespace ludrel
