#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ludrel {

/// The link to the platform's games service: signs in, reports achievements, shows their list, and copies those that
/// the service already counts into the player state.
class PlayServicesUtil : public Component, public Singleton<PlayServicesUtil> {
 public:
  void OnCreate() override;

  void Init();
  bool IsInitialized() const { return initialized; }
  static bool IsLogged();
  /// Unless `appStart`, a successful sign-in goes on to the list of achievements.
  void Authenticate(bool appStart);
  void SyncAchievements();
  void ShowAchievements();
  void ReportAchievement(const std::string& platformId, Action onSuccess, float reportResult = 100);
  void ReportIncrementableAchievement(const std::string& platformId, int steps, Action onSuccess = {});
  void UpdateLoginStatus();

 private:
  void OnSignInAnswer(bool success, const std::string& error, bool appStart);
  Routine Sync();

  RoutineHandle SyncCoroutine;
  bool initialized = false;
};

}  // namespace ludrel
