// The friend farmers of all plots, and the ways into the social network and the games service.
#include <algorithm>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/play_services_util.h"
#include "services/social/facebook_util.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

// Finds out which plots have friend farmers, puts one of those friends on the running worker,
// clears them all, and opens the login and games-service screens. The queries run one shared test
// over either all plots or the unlocked ones. The two connect buttons stop first on a running
// recycle bonus or an unfinished initialisation, then choose by farm mode and login state.
bool HasFarmers(const IncomeMaker* plot) { return !plot->FriendFarmers.empty(); }

// The list must not be empty, since there is no index to draw from one of size zero. The result
// refers into the list and lives no longer than it.
template <typename T>
const T& PickFrom(const std::vector<T>& choices) {
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void ShowGamesService() {
  PlayServicesUtil& games = *PlayServicesUtil::Instance();
  PlayServicesUtil::IsLogged() ? games.ShowAchievements() : games.Authenticate(false);
}

}  // namespace

bool GameManager::HasFriendFarmers() { return std::ranges::any_of(Plots(), HasFarmers); }

bool GameManager::HasUnlockedPlantsWithFriendFarmers() { return std::ranges::any_of(UnlockedPlots(), HasFarmers); }

std::vector<FacebookFriend> GameManager::FriendFarmers() {
  std::vector<FacebookFriend> farmers;
  for (const IncomeMaker* plot : Plots()) std::ranges::copy(plot->FriendFarmers, std::back_inserter(farmers));
  return farmers;
}

void GameManager::PerformFriendWorkerStep() {
  // Cleared before any early return, so a step that starts no worker still ends the wait.
  waitingForWorkerStep = false;
  WorkerDecorManager& worker = *WorkerDecorManager::Instance();
  std::vector<IncomeMaker*> staffed = UnlockedPlots();
  // With the empty plots gone, both draws below are sure to get a list with something in it.
  std::erase_if(staffed, std::not_fn(HasFarmers));
  if (worker.IsRunning || staffed.empty()) return;
  // Draws a plot first and a friend second, so friends are not equally likely: with one friend on
  // one plot and three on another, an even draw shows the lone friend half the time.
  if (worker.FriendAvatar) worker.FriendAvatar->sprite = PickFrom(PickFrom(staffed)->FriendFarmers).Avatar();
  worker.RunWorker();
}

void GameManager::ClearFarmers() {
  // Those waiting out a harvest go too, or they would come back with their plot.
  PlayerData::Instance()->AreaFriends.clear();
  // Each list is emptied before its plot recalculates, so that the new values no longer count the
  // farmers.
  for (IncomeMaker* plot : Plots()) {
    plot->FriendFarmers.clear();
    plot->RefreshFriendFarmerValues();
  }
  if (const Ref<WorkerDecorManager> worker = WorkerDecorManager::Instance()) worker->Hide();
}

bool GameManager::RecycleRuns() {
  return static_cast<bool>(BonusManager::FindRunning(ToString(BoosterBonusType::Recycle)));
}

void GameManager::FBConnect() {
  SFX::TapButton();
  if (RecycleRuns() || InitInProcess) return;
  // A pay day leads into the mode without a login, and its button must still lead out.
  if (FacebookUtil::IsLogged() || Mode == FarmMode::AddFriendFarmers) return SwitchFriendFarmers();
  // Build and eco modes are left before the popup opens.
  if (Mode == FarmMode::Build) SwitchBuild();
  if (Mode == FarmMode::Eco) SwitchEco();
  PopupManager::Instance()->ShowPopup(PopupType::FacebookConnect, true, true);
}

void GameManager::MoleFBConnect() {
  SFX::TapButton();
  if (RecycleRuns() || Mode != FarmMode::AddFriendFarmers || InitInProcess) return;
  if (PopupManager::PopupIsShown() || SharesWait()) return;
  // The same tap leads to gifts once the player is logged in, and to the login offer before that.
  const PopupType popup = FacebookUtil::IsLogged() ? PopupType::GiftPopup : PopupType::MoleFacebookConnect;
  PopupManager::Instance()->ShowPopup(popup, true, true);
}

void GameManager::ClickPlayServices() {
  TutorialManager::Instance()->DisableFinger();
  // The login state is read when the delayed call runs, not at the tap.
  InvokeWithDelay({this, ShowGamesService}, wait05Second);
}

}  // namespace ludrel
