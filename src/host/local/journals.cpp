/*
 * Writes down analytics, notifications and rating answers as lines of JSON, all through
 * AppendToJournal, which also starts a new file when one is full. The rating does more: Pump has
 * the listener prompt the player once the run is long enough, and Note stores a final answer in
 * the preferences, so that later runs do not ask again.
 */
#include "host/local/journals.h"

#include <nlohmann/json.hpp>

#include "data/enum_names.h"
#include "engine/assets/assets.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "services/notification_type.h"

namespace ludrel {
namespace {

using Entry = nlohmann::ordered_json;

constexpr const char* kNotificationsFile = "notifications.log";
constexpr const char* kRatingAnswered = "RatingAnswered";
constexpr double kPromptAfterSeconds = 600;

std::string KindName(int kind) { return ToString(static_cast<NotificationType>(kind)); }

}  // namespace

void AppendToJournal(Platform& platform, const std::string& file, Entry entry, const Analytics::Values& values) {
  for (const auto& [key, value] : values) {
    entry["values"][key] = std::visit([](const auto& v) { return Entry(v); }, value);
  }
  // The size is checked before the entry is added, so a file may pass 262,144 bytes by one entry;
  // the next entry then starts a new file.
  if (platform.files->Size(file) > kMaxJournalBytes) platform.files->Rename(file, file + ".old");
  // Invalid UTF-8 is replaced, where dump would otherwise throw. Line breaks within strings are
  // escaped, so an entry stays on one line.
  platform.files->Append(file, entry.dump(-1, ' ', false, Entry::error_handler_t::replace) + "\n");
}

void LocalAnalytics::Send(Service service, Kind kind, std::string_view name, const Values& values) {
  AppendToJournal(platform_, "analytics.log",
                  {{"service", ToString(service)}, {"kind", ToString(kind)}, {"name", name}}, values);
}

void LocalNotifications::Schedule(const Notification& notification) {
  AppendToJournal(platform_, kNotificationsFile,
                  {{"schedule", KindName(notification.kind)},
                   {"delay", notification.delay_seconds},
                   {"repeat", notification.repeat_seconds},
                   {"title", notification.title},
                   {"message", notification.message},
                   {"color", notification.color},
                   {"icon", notification.large_icon}});
}

void LocalNotifications::Cancel(int kind) {
  AppendToJournal(platform_, kNotificationsFile, {{"cancel", KindName(kind)}});
}

void LocalNotifications::CancelAll() { AppendToJournal(platform_, kNotificationsFile, {{"cancel", "all"}}); }

void LocalRating::RateNow() {
  Note("rate", true);
  platform_.device->OpenUrl(Assets::Setting("store_page_url"));
}

void LocalRating::RemindLater() { Note("later", false); }

void LocalRating::Decline() { Note("decline", true); }

void LocalRating::Note(std::string_view answer, bool final) {
  AppendToJournal(platform_, "rating.log", {{"answer", answer}});
  // Any answer stops the prompt for this run, but only a final one is stored, so after RemindLater
  // the next run can ask again.
  asked_ = true;
  if (final) platform_.preferences->Set(kRatingAnswered, answer);
}

void LocalRating::Pump() {
  if (!asked_ && listener_ && platform_.clock->SinceLaunch() >= kPromptAfterSeconds) {
    // Set even if an earlier run was answered, so that Pump looks up the preference only once.
    // Without a listener it stays unset, and one that comes late can still be called.
    asked_ = true;
    if (!platform_.preferences->Get(kRatingAnswered)) Later(listener_);
  }
  StandIn::Pump();
}

}  // namespace ludrel
