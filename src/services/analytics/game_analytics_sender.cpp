/*
 * Turns the hub's events into GameAnalytics calls. Design formats an event and its values into one
 * dot-separated id and sends it with no separate values. Two operations go past it:
 * LogAnalyticsEvent sends a number beside the name, and LogIAPEvent sends a purchase as a business
 * event. Events that carry the player's level read it from PlayerData while sending, so PlayerData
 * must exist by then.
 */
#include <fmt/core.h>

#include <cmath>

#include "core/player_data.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "services/analytics/senders.h"

namespace ludrel {
namespace {

constexpr auto kService = Analytics::Service::GameAnalytics;

// The format string is checked against its arguments at compile time, so a placeholder without a
// matching value does not build.
template <class... Args>
void Design(fmt::format_string<Args...> id, Args&&... args) {
  Host().analytics->Send(kService, Analytics::Kind::Event, fmt::format(id, std::forward<Args>(args)...), {});
}

int Level() { return PlayerData::Instance()->CurrentLevel(); }

/// Halves go to the even neighbour. Written straight from the float, since late prices fit no integer type.
std::string Whole(float value) { return fmt::format("{:.0f}", std::rint(value)); }

}  // namespace

void GameAnalyticsSenderBase::Init() {
  // The base version comes first, so the console shows the attempt even if the start then fails.
  AnalyticsSenderBase::Init();
  Host().analytics->Start(kService, {});
}

// The event's values are not forwarded; only the increment is, and a missing one is sent as 0.
void GameAnalyticsSenderBase::LogAnalyticsEvent(std::string_view gameEvent, const EventValues&,
                                                std::optional<float> increment) {
  Host().analytics->Send(kService, Analytics::Kind::Event, gameEvent, {{"value", double{increment.value_or(0)}}});
}

void GameAnalyticsSenderBase::LogIAPEvent(std::string_view itemId, const StoreProduct& product) {
  Host().analytics->Send(kService, Analytics::Kind::Business, itemId,
                         {{"currency", product.currency_code},
                          {"amount", static_cast<std::int64_t>(std::rint(product.price * 100))},
                          {"item_type", std::string(ProductTypeName(product.type))},
                          {"cart_type", "realShop"}});
}

void GameAnalyticsSenderBase::LogReachedPlayerLevelEvent() { Design("ReachedLevel.Level{}", Level()); }

void GameAnalyticsSenderBase::LogGainedAchievementEvent(std::string_view achievementEvent, std::string_view name) {
  Design("Achievement.{}.{}", achievementEvent, name);
}

// For 25 workers in area 2 the id holds "Workers25" and "Area2", so each combination of values
// makes an id of its own.
void GameAnalyticsSenderBase::LogReachedMilestoneEvent(std::string_view gameEvent, int workers, std::string_view bonus,
                                                       int areaNumber, std::string_view buildingName) {
  Design("{}.Workers{}.Bonus{}.Area{}.Building{}", gameEvent, workers, bonus, areaNumber, buildingName);
}

// A rate of 5 gives "Rating.5star(s)".
void GameAnalyticsSenderBase::LogRateMeButtonClickEvent(int rate) { Design("Rating.{}star(s)", rate); }

void GameAnalyticsSenderBase::LogAdEvent(EventName adEvent, std::string_view from) {
  Design("AdEvent.{}.{}", ToString(adEvent), from);
}

void GameAnalyticsSenderBase::LogTutorialEvent(EventName tutorialEvent, int step) {
  Design("{}.Step{}", ToString(tutorialEvent), step);
}

void GameAnalyticsSenderBase::LogVisitStockEvent(int rounds) { Design("VisitedStockPlace.Round{}", rounds); }

void GameAnalyticsSenderBase::LogQuestDoneEvent(int count) { Design("Quest.Number{}", count); }

void GameAnalyticsSenderBase::LogGetDailyRewardEvent(int daysInRow) { Design("DailyRewardEvent.Days{}", daysInRow); }

// Both outcomes share the DailyDouble prefix and differ only in the last part.
void GameAnalyticsSenderBase::LogDailyDoubleEvent(bool watchAd) {
  Design("DailyDouble.{}", watchAd ? "Watched" : "Closed");
}

void GameAnalyticsSenderBase::LogPlaneBonusEvent(EventName planeBonusEvent) {
  Design("{}.Level{}", ToString(planeBonusEvent), Level());
}

void GameAnalyticsSenderBase::LogWorkersBuyEvent(int area) { Design("WorkersBuyEvent.Area{}", area); }

void GameAnalyticsSenderBase::LogEcoBuyEvent(int area, int ecoValue) {
  Design("EcoBought.Area{}.BoughtEco{}", area, ecoValue);
}

void GameAnalyticsSenderBase::LogFullDrawingEvent(std::string_view name) { Design("DrawingsEvent.Type{}", name); }

void GameAnalyticsSenderBase::LogLaunchEvent() { Design("Launched"); }

void GameAnalyticsSenderBase::LogFirstLaunch() { Design("FirstLaunch"); }

void GameAnalyticsSenderBase::LogAdsWatchNumberEvent(int number) { Design("AdsWatchedNumber.Num{}", number); }

// Value and price are rounded to whole numbers, which also keeps a decimal point from adding a
// further dot to the id: a value of 2.5 is written as Amount2, and 3.5 as Amount4.
void GameAnalyticsSenderBase::LogIntraPurchase(const Bonus& bonus) {
  Design("IntraPurchase.Type{}.Amount{}.Price{}.Currency{}", ToString(bonus.Type), Whole(bonus.Value),
         Whole(RollingNumber::GetFloat(bonus.Price)), ToString(bonus.Currency));
}

}  // namespace ludrel
