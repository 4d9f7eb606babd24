#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "platform/notifications.h"

namespace ludrel {

enum class NotificationType;
enum class TutorEvent;

/// A notification that a builder has chosen to send.
struct NotificationData {
  NotificationType Type;
  /// Seconds from now.
  std::int64_t Delay;
  std::string Message;
};

/// Works out, at every pause and at quit, what will come due while the player is away, and hands it to the device's
/// local notifications.
class LocalNotificationWrapper : public Component, public Singleton<LocalNotificationWrapper> {
 public:
  /// Creates the wrapper when there is none.
  static const Ref<LocalNotificationWrapper>& Instance();

  static void SendNotification(NotificationType type, std::int64_t delay, const std::string& title,
                               const std::string& message, Notification::Rgba bgColor, bool sound, bool vibrate,
                               bool lights, const std::string& bigIcon);
  static void SendRepeatingNotification(NotificationType type, std::int64_t delay, std::int64_t timeout,
                                        const std::string& title, const std::string& message,
                                        Notification::Rgba bgColor, bool sound, bool vibrate, bool lights,
                                        const std::string& bigIcon);
  static void CancelNotification(NotificationType type, bool removeFromDictionary = true);
  static void CancelAllNotifications();

  void OnCreate() override;
  void Start() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  /// Notifications do not depend on the tutorial's progress.
  void SwitchOnPushNotification(TutorEvent /*tutorEventStep*/) {}

 private:
  static void LudrelTimeNotification();
  static void LudrelX2Notifications();
  static void LudrelMarketDayNotification();
  static void ReminderNotification();
  static void DailyRewardsNotification();
  static void LudrelStorageNotification();
  static void EcoExpiredNotification();

  static inline bool justStarted = true;
};

}  // namespace ludrel
