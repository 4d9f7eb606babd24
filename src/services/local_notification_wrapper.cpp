/*
 * Schedules local notifications when the player leaves and clears them on return. OnPause and
 * OnQuit run a set of builders, each of which derives a delay in seconds from the player's current
 * state and passes it through Send to the host, or sends nothing when it does not apply. Because
 * returning cancels everything, each departure computes its delays afresh. Start stores the end of
 * a three-day period on the first launch, and ReminderNotification reads it back from the
 * preferences.
 */
#include "services/local_notification_wrapper.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/storage/ludrel_storage_manager.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "services/server_time.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

constexpr Notification::Rgba notificationColor = {255, 68, 68, 255};
constexpr const char* gameName = "Ludrel";
constexpr const char* gameIcon = "app_icon";
constexpr const char* kInstallTime = "InstallTime";
constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr std::size_t kAreaCount = 9;

using Soonest = std::optional<NotificationData>;

/// The stored form of a local moment: its UTC ticks, with the top bit set.
std::int64_t Encode(DateTime utc) { return utc.ticks | std::numeric_limits<std::int64_t>::min(); }

void Send(const Soonest& data) {
  if (!data) return;
  LocalNotificationWrapper::SendNotification(data->Type, data->Delay, gameName, data->Message, notificationColor, true,
                                             true, true, gameIcon);
}

// The fractional part of the delay is dropped, so 90.7 seconds become 90. The text is looked up
// now, when the notification is scheduled, not when it appears.
void Send(NotificationType type, double delay, const std::string& term) {
  Send(NotificationData{type, static_cast<std::int64_t>(delay), TF::Get(term)});
}

// On equal delays the held notification stays, so the first candidate wins a tie.
void KeepSooner(Soonest& held, NotificationData candidate) {
  if (!held || candidate.Delay < held->Delay) held = std::move(candidate);
}

std::string AboutPlot(const std::string& term, const IncomeMaker& plot) {
  return Format(TF::Get(term), TF::Get("Plots." + plot.Type));
}

struct BoostedPlot {
  NotificationType kind;
  const IncomeMaker* plot;
  float counter;
};

/// The unlocked plots, in the order of their boosters. Empty until all plots have registered.
std::vector<BoostedPlot> PlotsByBooster() {
  std::vector<BoostedPlot> plots;
  // With fewer than nine plots registered, callers get an empty list and send nothing about
  // boosters or eco modes, instead of judging from a partial set.
  if (GameManager::IncomeInstances().size() < kAreaCount) return plots;
  for (const auto& [booster, counter] : PlayerData::Instance()->BonusCounters) {
    // Booster names double as the names of notification kinds, except Water, whose kind is Hydro.
    // A name that matches no kind is skipped.
    const auto kind = TryParseEnum<NotificationType>(booster == "Water" ? "Hydro" : booster);
    if (!kind) continue;
    // The plot kinds are numbered as their areas.
    const IncomeMaker* plot = GameManager::GetIncomeMaker(static_cast<int>(*kind));
    // Plots whose counter has run out stay in the list, because the eco builder uses it too and
    // ignores the counter.
    if (plot && plot->Unlocked) plots.push_back({*kind, plot, counter});
  }
  return plots;
}

}  // namespace

const Ref<LocalNotificationWrapper>& LocalNotificationWrapper::Instance() {
  // The new component registers itself in OnCreate, which is why the next line can read the
  // instance without setting it here.
  if (!Singleton::Instance()) Scenes::CreatePersistent<LocalNotificationWrapper>("LocalNotificationWrapper");
  return Singleton::Instance();
}

void LocalNotificationWrapper::SendNotification(NotificationType type, std::int64_t delay, const std::string& title,
                                                const std::string& message, Notification::Rgba bgColor, bool sound,
                                                bool vibrate, bool lights, const std::string& bigIcon) {
  SendRepeatingNotification(type, delay, 0, title, message, bgColor, sound, vibrate, lights, bigIcon);
}

void LocalNotificationWrapper::SendRepeatingNotification(NotificationType type, std::int64_t delay,
                                                         std::int64_t timeout, const std::string& title,
                                                         const std::string& message, Notification::Rgba bgColor,
                                                         bool sound, bool vibrate, bool lights,
                                                         const std::string& bigIcon) {
  // The type's number serves as the notification's id, and CancelNotification passes the same
  // number.
  Host().notifications->Schedule(
      {static_cast<int>(type), delay, timeout, title, message, bgColor, sound, vibrate, lights, bigIcon});
}

// The second argument has no effect.
void LocalNotificationWrapper::CancelNotification(NotificationType type, bool) {
  Host().notifications->Cancel(static_cast<int>(type));
}

void LocalNotificationWrapper::CancelAllNotifications() { Host().notifications->CancelAll(); }

void LocalNotificationWrapper::OnCreate() {
  if (Singleton::Instance()) Destroy(Singleton::Instance()->node());
  SetInstance(this);
  node().MakePersistent();
}

void LocalNotificationWrapper::Start() {
  justStarted = false;
  if (!PlayerData::Instance()->FirstLaunch) return;
  const DateTime now = DateTime::UtcNow();
  // Both moments pass through Encode, as does the one compared in ReminderNotification. The top
  // bit is then set on each side, so comparing them still follows time order.
  const std::int64_t end = Encode(now.AddSeconds(3 * kDay));
  Log("First date time - {}", Encode(now));
  Log("First date time - {}", end);
  Host().preferences->Set(kInstallTime, std::to_string(end));
}

void LocalNotificationWrapper::OnPause(bool paused) {
  LogLine(Format("Paused: {0}", paused));
  if (!paused) return CancelAllNotifications();
  // A pause that comes before Start schedules nothing. The exchange clears the flag at the same
  // time, so this branch is taken at most once per process.
  if (std::exchange(justStarted, false)) {
    Log("Just started");
    if (PlayerData::Instance()->FirstLaunch) CancelAllNotifications();
    return;
  }
  if (PlayerData::Instance()->iSPushNotificationOff) return;
  for (const auto build :
       {LudrelTimeNotification, LudrelX2Notifications, LudrelMarketDayNotification, ReminderNotification,
        DailyRewardsNotification, LudrelStorageNotification, EcoExpiredNotification}) {
    build();
  }
}

void LocalNotificationWrapper::OnQuit() {
  // Unlike a pause, quitting with notifications turned off also removes whatever is still
  // scheduled.
  if (PlayerData::Instance()->iSPushNotificationOff) return CancelAllNotifications();
  for (const auto build :
       {LudrelX2Notifications, LudrelMarketDayNotification, LudrelTimeNotification, ReminderNotification,
        DailyRewardsNotification, LudrelStorageNotification, EcoExpiredNotification}) {
    build();
  }
}

// The three delays count from the moment of leaving, since a return cancels them and the next
// departure starts them again.
void LocalNotificationWrapper::LudrelTimeNotification() {
  Send(NotificationType::Reminder24H, kDay, "Localnotifs.Reminder24H");
  Send(NotificationType::ReminderWeekly, 7 * kDay, "Localnotifs.ReminderWeekly");
  Send(NotificationType::ReminderMonthly, 30 * kDay, "Localnotifs.ReminderMothly");
}

void LocalNotificationWrapper::LudrelX2Notifications() {
  const std::vector<BoostedPlot> plots = PlotsByBooster();
  Soonest single, shared;
  for (const auto& [kind, plot, counter] : plots) {
    if (counter <= 0) continue;
    const auto delay = static_cast<std::int64_t>(counter);
    // Boosters with exactly equal counters end together and share one general notice, while a
    // counter that occurs once gets a notice naming its plot. With counters 300, 300 and 120, the
    // single notice comes after 120 seconds and the shared one after 300. At most one of each sort
    // is sent, the soonest.
    if (std::ranges::count(plots, counter, &BoostedPlot::counter) == 1) {
      KeepSooner(single, {kind, delay, AboutPlot("Localnotifs.ReminderX2Expired", *plot)});
    } else {
      KeepSooner(shared, {NotificationType::AnyX2, delay, TF::Get("Localnotifs.ReminderX2AllExpired")});
    }
  }
  Send(single);
  Send(shared);
}

void LocalNotificationWrapper::LudrelMarketDayNotification() {
  const float counter = PlayerData::Instance()->HarvestCounter;
  if (counter > 0) Send(NotificationType::HarvestDay, counter, "Localnotifs.MarketDay");
}

void LocalNotificationWrapper::ReminderNotification() {
  const std::string stored = Host().preferences->Get(kInstallTime).value_or("");
  // This lowest value stands when nothing readable is stored, because from_chars leaves its target
  // unchanged on failure. The comparison below then holds for any moment, and no reminder is sent.
  std::int64_t end = std::numeric_limits<std::int64_t>::min();
  std::from_chars(stored.data(), stored.data() + stored.size(), end);
  if (Encode(DateTime::UtcNow()) >= end) return;
  Send(NotificationType::Reminder90min, 90 * kMinute, "Localnotifs.Reminder90min");
  Send(NotificationType::Reminder240min, 240 * kMinute, "Localnotifs.Reminder240min");
}

void LocalNotificationWrapper::DailyRewardsNotification() {
  const ServerTime& clock = *ServerTime::Instance();
  if (!clock.HasTime()) return;
  // Seconds until a full day has passed since the last reward: one taken 5 hours ago gives 86400 -
  // 18000 = 68400. After a day or more the result is not positive, and nothing is sent.
  const double left = kDay - clock.CurrentTime().SecondsSince(PlayerData::Instance()->rewardedTime);
  if (left > 0) Send(NotificationType::DailyRewards, left, "Localnotifs.ReminderDailyReward");
}

void LocalNotificationWrapper::LudrelStorageNotification() {
  // Without an unlocked plot that progresses by itself, there is no notice about a full storage.
  if (std::ranges::none_of(GameManager::UnlockedPlots(), &IncomeMaker::AutoProgress)) return;
  Send(NotificationType::LudrelStorage, LudrelStorageManager::IncomeSeconds(),
       "Localnotifs.ReminderLudrelStorageIsFull");
}

void LocalNotificationWrapper::EcoExpiredNotification() {
  if (!GameManager::CanEco()) return;
  Soonest soonest;
  for (const auto& [kind, plot, counter] : PlotsByBooster()) {
    // Each kind needs a matching enumerator with this prefix, for example EcoExpiredHydro for
    // Hydro.
    const std::string name = "EcoExpired" + ToString(kind);
    const std::int64_t delay = plot->GetEcoExpirationSeconds();
    // The delay is split into hours, minutes and seconds, so 3725 is logged as 01:02:05. Plots
    // without a running eco mode are logged too, before the check below skips them.
    Log("{}: {}{:02}:{:02}:{:02}", name, DateTime::Now().ToIso(), delay / kHour, delay / kMinute % 60, delay % 60);
    if (delay <= 0) continue;
    KeepSooner(soonest,
               {ParseEnum<NotificationType>(name), delay, AboutPlot("Localnotifs.ReminderEcoModeExpired", *plot)});
  }
  Send(soonest);
}

}  // namespace ludrel
