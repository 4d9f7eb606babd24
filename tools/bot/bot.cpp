// The player's day, and the things that cost nothing.
#include "bot/bot.h"

#include "bot/planner.h"
#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "driver/driver.h"
#include "engine/engine.h"
#include "features/quests/quest_base.h"
#include "features/quests/quests_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr double kMinute = 60, kHour = 3600, kDay = 86400;
/// From the start of one visit to the next. A game begun at noon is visited at 18, 22, 8 and 13 o'clock.
constexpr double kHoursBetweenVisits[] = {4, 10, 5, 5};
/// A plot that brings less of the income than this gets no attention.
constexpr double kNoticeableShare = 0.03;

bool Reached(TutorEvent step) { return PlayerData::Instance()->Reached(step); }

// At an income of 1000 a second, plots that bring less than 30 are dropped. With no income at all
// the limit is 0, and a new farm keeps its plots.
std::vector<IncomeMaker*> MainPlots() {
  std::vector<IncomeMaker*> plots = GameManager::UnlockedPlots();
  const double least = IncomePerSecond() * kNoticeableShare;
  std::erase_if(plots, [least](const IncomeMaker* plot) { return IncomePerSecond(*plot) < least; });
  return plots;
}

bool EarnsUnattended() {
  return GameManager::GetIncomeInSecond().GetDoubleIfPossible() > IncomePerSecond() * kNoticeableShare;
}

}  // namespace

// hand_ is built from journal_, so the class must declare journal_ first.
Bot::Bot(Driver& driver, const BotOptions& options)
    : driver_(driver), options_(options), journal_(driver), hand_(driver, journal_, options.skipsVideos) {}

double Bot::Now() const { return driver_.host().clock().SinceLaunch(); }

bool Bot::Done() const {
  return options_.steps > 0 ? std::ssize(PlayerData::Instance()->TutorialEvents) >= options_.steps
                            : journal_.SawLastMoment();
}

bool Bot::Play() {
  Visit(kHour);
  double start = 6 * kHour;
  for (size_t visit = 0; !Done() && start < options_.days * kDay; ++visit) {
    // Visits start on a fixed timetable, so the time that the last visit took comes off the
    // absence.
    driver_.Away(start - Now());
    // Buy counts here, once for a list that is not empty. What SpendShares and BuyExtras get is
    // not counted.
    purchases_ = 0;
    Visit(10 * kMinute);
    if (purchases_ == 0 && !Done()) journal_.Note("nothing to buy on this visit");
    start += kHour * kHoursBetweenVisits[visit % std::size(kHoursBetweenVisits)];
  }
  journal_.Look();
  journal_.NoteFarm();
  return Done() && journal_.Faults() == 0;
}

// Each round clears the screen and collects, then puts the tutorial first. Only when TakeStep
// returns false do rewards, the harvest and the shopping get their turn, and the round ends by
// waiting for the next purchase.
void Bot::Visit(double seconds) {
  const double end = Now() + seconds;
  double nextVideos = 0;
  hand_.Wait(1);
  while (Now() < end && !Done()) {
    hand_.ReturnToFarm();
    hand_.Collect();
    if (TakeStep()) continue;
    ClaimRewards();
    // A harvest needs time to rebuild afterwards: in a ten-minute visit it can start only within
    // the first four minutes.
    if (end - Now() > 6 * kMinute && HarvestIsDue() && hand_.Press("HarvestButton")) {
      hand_.Settle();
      // An empty purse shows that the harvest went through. Otherwise the old round keeps its age
      // for HarvestIsDue.
      if (Held(GameCurrency::Coins) == 0) roundStart_ = Now();
    }
    SpendShares();
    BuyExtras();
    const ShoppingList list = Plan(StepPrice(), false);
    Buy(list);
    // A plot was on the list, so the next plan is made at once, without idling.
    if (list.plot != 0) continue;
    if (options_.brisk && list.secondsToWait > 5 && EarnsUnattended()) break;
    if (!options_.brisk && list.secondsToWait > 10 && Now() >= nextVideos) {
      WatchVideos();
      nextVideos = Now() + 10 * kMinute;
    }
    // The wait is cut to 30 seconds, so that a long one is planned anew on the way, and then to
    // what is left of the visit: for 100 seconds with 12 left, it is 12.
    Idle(std::min(std::clamp(list.secondsToWait, GameManager::CanBuild() ? 4.0 : 0.5, 30.0), end - Now()));
  }
  // Once the goal is reached, nothing more is bought or started.
  if (Done()) return;
  hand_.ReturnToFarm();
  // Coins that the current step needs are not spent on the way out.
  if (StepPrice() == 0) Buy(Plan(0, true));
  if (!options_.brisk) StartBoosters();
  hand_.ReturnToFarm();
  if (options_.verbose) journal_.NoteFarm();
}

void Bot::Idle(double seconds) {
  // The longest frames that cost the main plots nothing.
  double frame = 1;
  bool byHand = false;
  for (const IncomeMaker* plot : MainPlots()) {
    frame = std::min<double>(frame, plot->IncomeSpeed());
    byHand = byHand || !plot->AutoProgress();
  }
  for (const double end = Now() + seconds; Now() < end;) {
    // With an IncomeSpeed of 0.25 on the fastest main plot, this runs 4 frames a second for 3
    // seconds. If a plot needs collecting by hand, it is at least 5 frames a second, in turns of
    // 0.4 seconds.
    hand_.Wait(byHand ? 0.4 : 3, std::max(1 / frame, byHand ? 5.0 : 1.0));
    if (!options_.brisk) hand_.Press("BonusPlane", 0);
    hand_.Settle();
    hand_.Collect();
  }
}

void Bot::ClaimRewards() {
  if (UIManager::Instance()->dailyRewardsAlert->ActiveSelf() && hand_.Press("DailyRewardsButton", 0)) {
    hand_.Press(fmt::format("Day.{}", PlayerData::Instance()->rewardedDay + 2));
    hand_.Settle();
  }
  if (!QuestsManager::Instance()->GetDoneQuests().empty() && hand_.Press("QuestsButton", 0)) {
    for (const auto& quest : QuestsManager::Instance()->GetDoneQuests()) hand_.Press("Quest." + quest->questId, 1);
    hand_.Settle();
  }
  // Held back until the tutorial has reached OpenDraw4, the step in which TakeStep follows the
  // finger to this same button.
  if (Reached(TutorEvent::OpenDraw4) && PlayerData::Instance()->DrawingsCount >= 1 && hand_.Press("DrawButton", 0)) {
    hand_.Settle();
  }
}

void Bot::WatchVideos() {
  StartBoosters();
  if (Reached(TutorEvent::Eco50) && hand_.Enter(FarmMode::Eco)) hand_.Press("IncreaseEco10Button", 1);
  hand_.ReturnToFarm();
  if (Reached(TutorEvent::Recycle)) hand_.Press("Booster.Recycle", 1);
  // Also plays a recycle through: the hand collects for as long as that mode lasts.
  hand_.Settle();
}

void Bot::StartBoosters() {
  if (!Reached(TutorEvent::CoalBooster)) return;
  for (const IncomeMaker* plot : MainPlots()) {
    // Relies on a booster's enum value being the number of its area.
    const auto type = static_cast<BoosterBonusType>(plot->Area);
    if (BonusManager::Booster(type)->IsPerforming() || !hand_.Enter(FarmMode::X2)) continue;
    hand_.Press("Booster." + ToString(type));
    hand_.Settle();
  }
  hand_.ReturnToFarm();
}

}  // namespace ludrel
