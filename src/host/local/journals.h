/// The stand-ins that send and show nothing. Each only notes what it is told, one JSON object a line, in a file of the
/// data folder; a full file becomes "<name>.old", replacing the one before.
#pragma once

#include "host/local/stand_in.h"
#include "platform/analytics.h"
#include "platform/notifications.h"
#include "platform/rating.h"

namespace ludrel {

inline constexpr std::size_t kMaxJournalBytes = 256 << 10;

/// Notes an entry, with any `values` under a member of that name.
void AppendToJournal(Platform& platform, const std::string& file, nlohmann::ordered_json entry,
                     const Analytics::Values& values = {});

/// Notes events in "analytics.log".
class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(Platform& platform) : platform_(platform) {}

  void Start(Service, const Values&) override {}
  void Send(Service service, Kind kind, std::string_view name, const Values& values) override;

 private:
  Platform& platform_;
};

/// Notes notifications in "notifications.log".
class LocalNotifications : public Notifications {
 public:
  explicit LocalNotifications(Platform& platform) : platform_(platform) {}

  void Schedule(const Notification& notification) override;
  void Cancel(int kind) override;
  void CancelAll() override;

 private:
  Platform& platform_;
};

/// Notes answers in "rating.log". It asks ten minutes into each run, until the player has rated or declined.
class LocalRating : public Rating, public StandIn {
 public:
  using StandIn::StandIn;

  void SetPromptListener(std::function<void()> listener) override { listener_ = std::move(listener); }
  void RateNow() override;
  void RemindLater() override;
  void Decline() override;
  void Pump() override;

 private:
  void Note(std::string_view answer, bool final);

  std::function<void()> listener_;
  bool asked_ = false;
};

}  // namespace ludrel
