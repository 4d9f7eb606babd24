/*
 * Turns repeated looks at the running game into a timestamped record. Look compares the present
 * state with what earlier looks left behind: a moment or a fault prints once per journal, while
 * the names the finger showed are gathered for one tutorial step and then cleared. Output goes
 * through Note, so a line carries the game's own time.
 */
#include "bot/journal.h"

#include <fmt/format.h>

#include "bot/planner.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "features/tutorial/tutorial_manager.h"

namespace ludrel {
namespace {

struct Moment {
  const char* name;
  bool (*reached)();
};

// SawLastMoment goes by the bottom row, so a new row's place matters.
constexpr Moment kMoments[] = {
    {"second plot", [] { return GameManager::IncomeMakersCount() >= 2; }},
    {"first harvest", [] { return PlayerData::Instance()->HarvestRounds > 0; }},
    {"ninth plot", [] { return GameManager::GetIncomeMaker(9)->Unlocked; }},
    {"tutorial finished", TutorialManager::finishedTutorial},
    {"1e27 coins", [] { return Held(GameCurrency::Coins) >= 1e27; }},
    {"1e39 coins", [] { return Held(GameCurrency::Coins) >= 1e39; }},
    {"1e51 coins", [] { return Held(GameCurrency::Coins) >= 1e51; }},
};

}  // namespace

Journal::Journal(Driver& driver) : driver_(driver), step_(TutorialManager::currentTutorialEvent()) {}

void Journal::Look() {
  for (const std::string& line : driver_.host().device().TakeLog()) {
    if (line.starts_with("Missing ") || line.starts_with("Exception: ")) Fault(line);
  }
  // Comes before the finger is read, so that the names gathered so far are printed with their own
  // step and the new finger starts the next list.
  if (const TutorEvent step = TutorialManager::currentTutorialEvent(); step != step_) {
    Note(fmt::format("step {} done, finger on [{}]", ToString(step_), fmt::join(pointedAt_, " ")));
    step_ = step;
    pointedAt_.clear();
  }
  if (const std::optional<ScreenFinger> finger = ReadFinger()) {
    // What the finger shows must be what a press there reaches, and something the player could press right now.
    const auto pressable = [&finger](const ScreenTarget& target) { return target.name == finger->target; };
    if (finger->target.empty() || std::ranges::none_of(ReadTargets(), pressable)) {
      Fault("the finger points at nothing that can be pressed during " + ToString(step_));
    }
    pointedAt_.insert(finger->target);
  }
  for (const Moment& moment : kMoments) {
    // The name enters the set only once the test holds, so spending the coins later neither undoes
    // a moment nor prints it twice.
    if (moment.reached() && moments_.insert(moment.name).second) Note(fmt::format("reached: {}", moment.name));
  }
}

void Journal::Note(const std::string& text) const {
  const double minutes = driver_.host().clock().SinceLaunch() / 60;
  // 99 minutes print as "99.0 min", 3600 as "day 2.5".
  const std::string when =
      minutes < 100 ? fmt::format("{:.1f} min", minutes) : fmt::format("day {:.1f}", minutes / 1440);
  fmt::print("{:>9}  {}\n", when, text);
  std::fflush(stdout);
}

void Journal::NoteFarm() const {
  std::vector<int> units;
  for (const IncomeMaker* plot : GameManager::UnlockedPlots()) units.push_back(plot->UnitsCount);
  Note(fmt::format("coins {:.1e}, {:.1e} a second, shares {:.1e}, bucks {:.0f}, harvests {}, level {}, units {}",
                   Held(GameCurrency::Coins), IncomePerSecond(), Held(GameCurrency::Shares), Held(GameCurrency::Bucks),
                   PlayerData::Instance()->HarvestRounds, PlayerData::Instance()->CurrentLevel(),
                   fmt::join(units, " ")));
}

bool Journal::SawLastMoment() const { return moments_.contains(std::rbegin(kMoments)->name); }

// The text is the key: Faults counts different texts, not occurrences, and a stray finger counts
// anew in another step.
void Journal::Fault(const std::string& text) {
  if (faults_.insert(text).second) Note("FAULT: " + text);
}

}  // namespace ludrel
