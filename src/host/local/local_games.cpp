/*
 * Keeps achievement progress as percentages by id and shows it on a sheet. Activate loads the
 * stored values; reports then go through Later to Record, which updates the map and holds back the
 * callback. Pump writes the map once for the reports held back and answers them with the outcome.
 * An achievement counts as reached from 100 percent.
 */
#include "host/local/local_games.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/log.h"
#include "host/local/sheet.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

constexpr const char* kFile = "games.json";

// A hidden achievement shows placeholder texts until it is reached; then its real title and praise
// appear.
void AddRow(Node& list, const Games::Listing& listing, bool reached) {
  const bool secret = listing.hidden && !reached;
  Node& row = Panel(list, reached ? "services/row-gold" : "services/row", {}, {434, 84}).node();
  Icon(row, reached ? "services/trophy" : "services/trophy-grey", {-174, -1}, 58);
  Label(row, secret ? Term("Sheet.Games.Secret") : listing.title, Inked(25), {36, -19}, {340, 34}, kLeft);
  const std::string line = secret ? Term("Sheet.Games.SecretGoal") : reached ? listing.praise : listing.goal;
  Label(row, line, Inked(18, reached ? kBrown : Color::Hex(0x62749f)), {36, 14}, {340, 42}, kLeft);
}

}  // namespace

void LocalGames::Activate(std::vector<Listing> listings, bool) {
  listings_ = std::move(listings);
  // items() refers to the object it is called on, so the object needs a name that outlives the
  // loop.
  const nlohmann::json stored = ReadObject(kFile);
  for (const auto& [id, percent] : stored.items()) {
    if (percent.is_number()) percents_[id] = percent;
  }
}

void LocalGames::SignIn(std::function<void(bool, const std::string&)> done) {
  Later([this, done] {
    // A failed attempt also ends an earlier sign-in, after which Record turns reports away.
    signed_in_ = Working();
    done(signed_in_, signed_in_ ? "" : "The games service cannot be reached");
  });
}

void LocalGames::LoadAchievements(std::function<void(const std::vector<Progress>&)> done) {
  Later([this, done] {
    std::vector<Progress> achievements;
    achievements.reserve(percents_.size());
    for (const auto& [id, percent] : percents_) achievements.push_back({id, Reached(id)});
    done(Working() ? achievements : std::vector<Progress>());
  });
}

void LocalGames::ReportProgress(const std::string& id, double percent, Done done) {
  Later([=, this] { Record(id, percent, done); });
}

void LocalGames::Increment(const std::string& id, int steps, Done done) {
  // The old value is read at delivery, not at the call, so two increments of 5 waiting together
  // add up to 10. An unknown id starts at 0.
  Later([=, this] { Record(id, percents_[id] + steps, done); });
}

void LocalGames::Pump() {
  StandIn::Pump();
  if (unwritten_.empty()) return;
  // The game reports many achievements at once, and each report would otherwise write the file again.
  const bool written = WriteObject(kFile, percents_);
  // The list is emptied before the callbacks run, so an answered report cannot be answered again
  // in the next frame.
  for (const Done& done : std::exchange(unwritten_, {})) Guarded([&] { done(written); });
}

bool LocalGames::Reached(const std::string& id) const { return percents_.contains(id) && percents_.at(id) >= 100; }

void LocalGames::Record(const std::string& id, double percent, const Done& done) {
  if (!signed_in_ || !Working()) return done(false);
  // Progress does not fall: with 40 stored, a report of 25 leaves 40, and one of 130 gives 100.
  percents_[id] = std::clamp(std::max(percents_[id], percent), 0.0, 100.0);
  unwritten_.push_back(done);
}

void LocalGames::ShowAchievements(std::function<void()> closed) {
  // Right after a sign-in, a sync and the reports that it causes are one frame each on their way.
  Later([this, closed] {
    Later([this, closed] { WhenScreenIsFree([this, closed] { Failing() ? closed() : ShowSheet(closed); }); });
  });
}

void LocalGames::ShowSheet(std::function<void()> closed) {
  const auto reached = [this](const Listing& listing) { return Reached(listing.id); };
  std::vector<Listing> listings = listings_;
  // Reached achievements move to the front, and both groups keep the game's order. This sorts a
  // copy, so listings_ stays as it was given.
  std::ranges::stable_partition(listings, reached);
  const auto count = std::ranges::count_if(listings, reached);

  Sheet& sheet = Sheet::Open({"Games", "services/trophy", {880, 436}});
  // The lower bound of 1 keeps an empty list from dividing by zero; 3 reached of 12 fill a quarter
  // of the bar.
  ProgressBar(sheet.Body(), {-110, -203}, {660, 26}, kGold).fillAmount =
      static_cast<float>(count) / std::max<std::size_t>(listings.size(), 1);
  Label(sheet.Body(), Format(Term("Sheet.Games.Count"), count, listings.size()), Inked(25), {335, -203}, {210, 36},
        kRight);
  Node& rows = List(sheet.Body(), {0, 22}, {880, 396}, 2, {10, 6}).Content();
  for (const Listing& listing : listings) AddRow(rows, listing, reached(listing));
  sheet.AddCancel(Term("Sheet.Close"), [this, closed] { Later(closed); });
}

}  // namespace ludrel
