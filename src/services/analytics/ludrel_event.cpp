/*
 * Receives events from the game and passes each to the registered senders, then writes a console
 * line for nearly all of them. General events go through LogEvent, which builds one title and
 * calls LogAnalyticsEvent on the senders; the others go through Send or Broadcast to a sender
 * operation of their own. Several take their numbers from PlayerData at the time of the call, so
 * the player's data must be up to date before the event is logged.
 */
#include "services/analytics/ludrel_event.h"

#include <algorithm>
#include <vector>

#include "core/player_data.h"
#include "data/achievement.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_sender_base.h"

namespace ludrel {
namespace {

using Sender = AnalyticsSenderBase;

// Senders hear events in the order in which they were added. Nothing here removes an entry, so
// loops must allow for a null Ref.
std::vector<Ref<Sender>> analyticsSenders;

// Calls through a member pointer still dispatch virtually, so a sender's override runs, or the
// empty base version where it has none. An operation must not add a sender, since growing the
// vector would invalidate this loop.
template <class Operation, class... Args>
void Broadcast(Operation operation, const Args&... args) {
  for (const Ref<Sender>& sender : analyticsSenders) {
    if (sender) (*sender.*operation)(args...);
  }
}

// No space follows "Send", so the caller's text has to begin with its own separator.
void LogSent(std::string_view what) { Log("<color=yellow>AnalyticEvents.</color> Send{}", what); }

void LogSentTitle(std::string_view title) { LogSent(fmt::format(": <color=yellow>{}</color>", title)); }

/// Tells every sender, then the console.
template <class Operation, class... Args>
void Send(std::string_view what, Operation operation, const Args&... args) {
  Broadcast(operation, args...);
  LogSent(fmt::format(" {}", what));
}

EventValues Values(std::string_view category, std::string_view action) {
  return {{"Category", std::string(category)}, {"Action", std::string(action)}};
}

}  // namespace

void LudrelEvent::AddAnalyticsSender(Sender* sender) {
  // This compares pointers, so it stops only the same object from being added twice; a different
  // sender of the same type is caught by ContainsAnalyticsSender.
  if (!sender || std::ranges::count(analyticsSenders, sender, &Ref<Sender>::get) > 0) return;
  analyticsSenders.emplace_back(sender);
  Log("Added analytic: <color=yellow>{}</color>", sender->GetTypeString());
}

bool LudrelEvent::ContainsAnalyticsSender(const Sender* sender) {
  return sender && std::ranges::any_of(analyticsSenders, [sender](const Ref<Sender>& other) {
           return other && other->GetTypeString() == sender->GetTypeString();
         });
}

// Joins kind, step and title with underscores: AddedFriendFarmer with step 3 and title "Oil"
// becomes "AddedFriendFarmer_3_Oil". Step 0 and a missing title are left out, but an empty title
// still adds its underscore.
void LudrelEvent::LogEvent(EventName eventName, std::int64_t step, std::optional<std::string_view> title,
                           const EventValues& eventValues, std::optional<float> increment) {
  std::string full = ToString(eventName);
  if (step != 0) full += fmt::format("_{}", step);
  if (title) full += fmt::format("_{}", *title);
  // The min keeps a short title as it is; a plain resize to 40 would pad it with null characters.
  // The cut counts bytes.
  full.resize(std::min(full.size(), maxIndex));
  // Dots become underscores, so a title part "1.5" reads "1_5".
  std::ranges::replace(full, '.', '_');
  // Stored before the broadcast, so a sender can already read the new title during its call.
  ludrelEventFullTitle = full;
  Broadcast(&Sender::LogAnalyticsEvent, full, eventValues, increment);
  LogSentTitle(full);
}

void LudrelEvent::LogSimpleEvent(EventName eventName) {
  LogEvent(eventName, 0, std::nullopt, Values("Undefined", "Success"));
}

void LudrelEvent::LogRateMe(std::string_view title) {
  LogEvent(EventName::RateMe, 0, title);
  // A title that contains "RateButtonClick" sends two events, RateMe with the title and then
  // RateMeSent.
  if (title.find("RateButtonClick") != title.npos) LogSimpleEvent(EventName::RateMeSent);
}

void LudrelEvent::LogCardPuzzle(AdditionalBonusLevel lvl) {
  LogEvent(EventName::SolvedCardPuzzle, 0, ToString(lvl), Values("CardPuzzle", "Collected"));
}

void LudrelEvent::LogBonusObjectEvent(std::string_view objectType, std::string_view isAdsShowed) {
  // The object type has to match the name of an event kind; with any other text nothing is sent.
  if (const auto name = TryParseEnum<EventName>(objectType)) {
    LogEvent(*name, 0, isAdsShowed, Values("X2Bonus", "Activated"));
  }
}

void LudrelEvent::LogIAP(std::string_view itemId, std::string_view result) {
  // The result is in the values as well as the title, so it is still there when a long item id
  // pushes it past the title's limit.
  LogEvent(EventName::IAP, 0, fmt::format("{}_{}", itemId, result), Values("IAP", result));
}

void LudrelEvent::LogIAP(std::string_view itemId, std::string_view result, const StoreProduct& product) {
  // LogEvent is not used here, so the prefix is written out, and the title is neither shortened
  // nor stripped of dots.
  const std::string title = fmt::format("IAP_{}_{}", itemId, result);
  Broadcast(&Sender::LogIAPEvent, title, product);
  LogSentTitle(title);
}

// The friend's name and id are not forwarded. The count serves as the step, so a count of 0 does
// not show in the title.
void LudrelEvent::LogFriendFarmer(std::string_view incomeMakerType, std::string_view, std::string_view,
                                  int farmersCount) {
  LogEvent(EventName::AddedFriendFarmer, farmersCount, incomeMakerType, Values("FBFriendWorker", "Hired"));
}

void LudrelEvent::LogTutorialProgress(EventName eventName, TutorEvent step, std::string_view) {
  Send("TutorialProgress event", &Sender::LogTutorialEvent, eventName, static_cast<int>(step));
}

void LudrelEvent::LogVisitStockFinish() {
  Send("VisitStock event", &Sender::LogVisitStockEvent, static_cast<int>(PlayerData::Instance()->HarvestRounds));
}

void LudrelEvent::LogLaunch() { Send("Launch event", &Sender::LogLaunchEvent); }

void LudrelEvent::LogFullDrawing(std::string_view name) {
  Send("FullDrawing event", &Sender::LogFullDrawingEvent, name);
}

void LudrelEvent::LogPlaneBonus(EventName eventName) {
  Send("PlaneBonus event", &Sender::LogPlaneBonusEvent, eventName);
}

void LudrelEvent::LogWorkersBuy(int area) { Send("WorkersBuy event", &Sender::LogWorkersBuyEvent, area); }

void LudrelEvent::LogEcoBuy(int area, int ecoValue) {
  // Just these three values are reported; 49, for instance, sends nothing.
  if (ecoValue == -49 || ecoValue == 0 || ecoValue == 50) Send("EcoBuy event", &Sender::LogEcoBuyEvent, area, ecoValue);
}

void LudrelEvent::LogPlayerLevel() { Send("ReachedPlayerLevel event", &Sender::LogReachedPlayerLevelEvent); }

void LudrelEvent::LogQuestDone() {
  const PlayerData& player = *PlayerData::Instance();
  // The number is the total over the three lists: with 2, 1 and 3 ended quests it is 6. The quest
  // just finished counts only if it is already in its list.
  const auto ended =
      player.questsKeepEcoEnded.size() + player.questsVisitStockEnded.size() + player.questsWorkersEnded.size();
  Send("QuestDone event", &Sender::LogQuestDoneEvent, static_cast<int>(ended));
}

void LudrelEvent::LogDailyDouble(bool watchAd) { Send("DailyDouble event", &Sender::LogDailyDoubleEvent, watchAd); }

void LudrelEvent::LogGetDailyReward() {
  const PlayerData& player = *PlayerData::Instance();
  // Turns a zero-based day and the completed cycles into a running count from 1. If a cycle had 7
  // rewards, day 2 of the second cycle would give 2 + 1 * 7 + 1 = 10.
  const int days = player.rewardedDay + player.rewardedCycles * static_cast<int>(Bonus::DailyRewards.size()) + 1;
  Send("DailyRewards event", &Sender::LogGetDailyRewardEvent, days);
}

// Uses Broadcast directly, so no console line is written.
void LudrelEvent::LogIntraPurchase(const Bonus& bonus) { Broadcast(&Sender::LogIntraPurchase, bonus); }

void LudrelEvent::LogMilestone(const Bonus& bonus, std::string_view incomeMakerType) {
  // The bonus's milestone travels as the workers argument and the income maker's type as the
  // building name.
  Send("ReachedMilestone event", &Sender::LogReachedMilestoneEvent, "ReachedMilestone", bonus.Milestone,
       ToString(bonus.Type), bonus.ForArea, incomeMakerType);
}

void LudrelEvent::LogRateMeBtnClick(int rate) {
  Send("RateMeBtnClick event", &Sender::LogRateMeButtonClickEvent, rate);
}

void LudrelEvent::LogAchievement(const Achievement& achievement) {
  Send("Achievement event", &Sender::LogGainedAchievementEvent, "GainedAchievement", achievement.Name);
}

void LudrelEvent::LogAd(EventName eventName, std::string_view from) {
  Send(fmt::format("Ad event: {}. From: {}.", ToString(eventName), from), &Sender::LogAdEvent, eventName, from);
}

void LudrelEvent::LogAdsWatchNumber() {
  const int number = PlayerData::Instance()->adsWatchNumber;
  // Reports only at these exact counts, so the call has to follow each increase; a jump from 9 to
  // 11 would send nothing.
  if (number == 10 || number == 20 || number == 30)
    Send("AdsWatchNumber event", &Sender::LogAdsWatchNumberEvent, number);
}

void LudrelEvent::LogIncomeMakerUnlocked(std::string_view type) {
  Send("IncomeMakerUnlocked", &Sender::LogIncomeMakerUnlocked, type);
}

void LudrelEvent::LogFirstLaunch() { Send("LogFirstLaunch", &Sender::LogFirstLaunch); }

}  // namespace ludrel
