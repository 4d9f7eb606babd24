/*
 * Tracks whether the network is reachable and runs the online start-up whenever it returns. The
 * check made from Update compares reachability with wasDisconnected, schedules OnConnect on a
 * return and calls OnDisconnect on a loss. connectedAndReady is a separate state: it is set after
 * the device login succeeds and cleared on a loss.
 */
#include "services/connection_util.h"

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "services/ad_manager.h"
#include "services/baas_manager.h"
#include "services/social/facebook_util.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kWaitTime = 2;

bool FarmIsBuilt() { return GameManager::Instance() && !GameManager::Instance()->InitInProcess; }

bool FarmIsCollecting() { return FarmIsBuilt() && GameManager::Mode == FarmMode::Collect; }

void Announce(bool ready) {
  ConnectionUtil::SetConnectedAndReady(ready);
  LogLine(Format("Connected to Internet: {0}", ready));
}

void OnDeviceLoggedIn() {
  BAASManager::Instance()->LogicVersionVerify();
  PlayerData::Save();
  // A client that is still logged in succeeds without the network, which may have gone again during the wait.
  Announce(ConnectionUtil::ConnectedToInternet());
}

void OnSocialLoggedIn() {
  FacebookUtil::Instance()->UpdateFriends();
  FacebookUtil::Instance()->GetGifts();
  if (UIManager::Instance()) UIManager::Instance()->UpdateGifts();
  Log("FB. OnConnect login succes");
}

}  // namespace

const Ref<ConnectionUtil>& ConnectionUtil::Instance() {
  if (!Singleton::Instance()) SetInstance(&Scenes::CreatePersistent<ConnectionUtil>("ConnectionUtil"));
  return Singleton::Instance();
}

bool ConnectionUtil::ConnectedToInternet() {
  // Called for its side effect: even a mere query creates the watcher.
  Instance();
  return Host().device->InternetReachable();
}

bool ConnectionUtil::ConnectedAndReady() { return Instance()->connectedAndReady; }

void ConnectionUtil::SetConnectedAndReady(bool ready) { Instance()->connectedAndReady = ready; }

void ConnectionUtil::CheckChageInternetConnectionStatus() {
  if (!FarmIsBuilt()) return;
  const bool reachable = ConnectedToInternet();
  if (reachable && wasDisconnected) {
    // Cleared before the wait so that the following checks do not schedule OnConnect again. The
    // flag starts as true, so the first check that finds a built farm and a network also counts as
    // a return.
    wasDisconnected = false;
    After(kWaitTime, OnConnect);
  } else if (!reachable && !wasDisconnected) {
    OnDisconnect();
  }
}

void ConnectionUtil::OnConnect() {
  if (FarmIsCollecting()) BonusManager::Instance()->ShowRecyclePanelButton();
  // There is no failure action, so a failed login leaves connectedAndReady as it was.
  if (const auto& backend = BAASManager::Instance()) backend->Reconnect("", "", OnDeviceLoggedIn, {});
  // The Facebook login needs a stored token. Ads start below without waiting for either login.
  if (!PlayerData::Instance()->FacebookToken.empty()) {
    const Action failed = [] { Log("FB. OnConnect login failed"); };
    FacebookUtil::Instance()->Login(OnSocialLoggedIn, failed, true);
  }
  AdsInit();
}

void ConnectionUtil::OnDisconnect() {
  Instance()->wasDisconnected = true;
  Announce(false);
  if (FarmIsCollecting() && PlayerData::Instance()->Reached(TutorEvent::Recycle)) {
    BonusManager::Instance()->HideRecyclePanelButton();
  }
}

void ConnectionUtil::AdsInit() {
  AdManager::Instance()->InitAd();
  Log("Try Ads initialize on internet connection");
}

}  // namespace ludrel
