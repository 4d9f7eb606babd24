#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace ludrel {

/// The clock for what must not follow the device's: asks the back end for the time once per run, then advances it by
/// the time since start-up.
class ServerTime : public Component, public Singleton<ServerTime> {
 public:
  /// Creates the clock on first use.
  static const Ref<ServerTime>& Instance();

  bool HasTime() const { return hasTime; }
  /// Meaningful only once `HasTime()`.
  DateTime CurrentTime() const { return currentTime; }
  DateTime BaseTime() const { return baseTime; }
  float StartupTime() const { return startupTime; }
  bool WaitingForTime() const { return waitingForTime; }

  void OnPlayFabLogged() { playFabLogged = true; }
  void Update() override;

 private:
  void RequestTime();

  DateTime baseTime;
  DateTime currentTime;
  float startupTime = 0;
  bool hasTime = false;
  bool waitingForTime = false;
  bool playFabLogged = false;
};

}  // namespace ludrel
