/*
 * Signs in to the games service, reports achievements to it and takes over those it already
 * counts. Init hands the service the achievement list, then either syncs or starts a sign-in. A
 * successful answer leads to a sync and, for a sign-in after start-up, to the achievements screen.
 * The sync waits for the database before it merges the service's list into the player state. The
 * farm mode is switched before a platform screen opens.
 */
#include "services/play_services_util.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "platform/games.h"
#include "services/connection_util.h"

namespace ludrel {
namespace {

void EnterPlatformScreen() {
  // A sign-in that goes on to the achievements calls this twice; the check keeps the second call
  // from setting the mode again.
  if (GameManager::Mode != FarmMode::GoogleActivity) GameManager::SetFarmModeToGoogleActivity();
}

void LeavePlatformScreen() { GameManager::RestoreFarmModeFromGoogleActivity(GameManager::PreviousMode); }

// Keeps the lists free of duplicates however often a sync runs.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

void Merge(const std::vector<Games::Progress>& achievements) {
  for (const Games::Progress& achievement : achievements) {
    if (!achievement.completed) continue;
    const std::string id = DbManager::GetAchievementIdByPlatformId(achievement.id);
    if (id.empty()) continue;
    AddOnce(PlayerData::Instance()->GainedAchievementIds, id);
    AddOnce(PlayerData::Instance()->SentAchievementIds, id);
  }
  GameManager::UpdateAchievementsStatus();
}

/// Logs the start of a report, and gives the handler of its answer.
Games::Done BeginReport(std::string_view what, const std::string& platformId, Action onSuccess) {
  // The handler keeps `what` as a view, so it must be a literal or other lasting text;
  // `platformId` is copied.
  Log("{} {} start", what, platformId);
  return [=](bool success) {
    if (success) onSuccess();
    LogLine(Format("{0} - {1} success - {2}", what, platformId, success));
  };
}

}  // namespace

void PlayServicesUtil::OnCreate() {
  if (!Instance()) SetInstance(this);
}

bool PlayServicesUtil::IsLogged() { return Host().games->IsSignedIn(); }

void PlayServicesUtil::Init() {
  if (initialized) return;
  std::vector<Games::Listing> listings;
  listings.reserve(DbManager::Achievements.size());
  for (const Achievement& achievement : DbManager::Achievements) {
    listings.push_back({achievement.PlatformId(), achievement.Name, achievement.PreDescription,
                        achievement.PostDescription, achievement.Hidden});
  }
  Host().games->Activate(std::move(listings), true);
  if (IsLogged()) {
    SyncAchievements();
  } else {
    Authenticate(true);
  }
  // Set even if the sign-in was refused offline or has not been answered yet, so calling Init
  // again does not retry it.
  initialized = true;
}

void PlayServicesUtil::Authenticate(bool appStart) {
  Log("Google play services authenticate attempt...");
  if (!ConnectionUtil::ConnectedToInternet()) {
    return Log("Google play services authenticate attempt failed! Please, connect to internet!");
  }
  if (IsLogged()) return;
  EnterPlatformScreen();
  Host().games->SignIn(Callback<bool, const std::string&>(
      this, [this, appStart](bool success, const std::string& error) { OnSignInAnswer(success, error, appStart); }));
}

void PlayServicesUtil::OnSignInAnswer(bool success, const std::string& error, bool appStart) {
  if (!success) {
    Log("Google play services login failed!");
    return LeavePlatformScreen();
  }
  if (!error.empty()) Log("Authentication error: {}", error);
  Log("Google play services login success!");
  SyncAchievements();
  if (!appStart) ShowAchievements();
  PlayerData::Instance()->UsePlayServices = true;
}

void PlayServicesUtil::SyncAchievements() {
  // Stops a sync still waiting for the database, so that two do not wait side by side.
  SyncCoroutine.Stop();
  SyncCoroutine = StartRoutine(Sync());
}

// Merge looks the ids up in the database, so the request is held back, frame by frame, until that
// is parsed.
Routine PlayServicesUtil::Sync() {
  while (!DbManager::Parsed()) co_await NextFrame();
  Host().games->LoadAchievements(Callback<const std::vector<Games::Progress>&>(this, Merge));
}

void PlayServicesUtil::ShowAchievements() {
  EnterPlatformScreen();
  Host().games->ShowAchievements(LeavePlatformScreen);
}

void PlayServicesUtil::ReportAchievement(const std::string& platformId, Action onSuccess, float reportResult) {
  if (!IsLogged()) return Log("Can't report achievement because you don't connected to account!");
  Host().games->ReportProgress(platformId, reportResult, BeginReport("Report achievement", platformId, onSuccess));
}

void PlayServicesUtil::ReportIncrementableAchievement(const std::string& platformId, int steps, Action onSuccess) {
  if (!IsLogged()) return;
  Host().games->Increment(platformId, steps, BeginReport("Report incrementable achievement", platformId, onSuccess));
}

void PlayServicesUtil::UpdateLoginStatus() {
  // This can clear the flag but not set it, which OnSignInAnswer does. Before Init the flag is
  // left as it is.
  if (initialized && !IsLogged()) PlayerData::Instance()->UsePlayServices = false;
}

}  // namespace ludrel
