/*
 * Carries one rewarded video request from ShowAd to its outcome. ShowAd stores the callbacks and
 * the placement and raises the loading panel; ShowAdByControllerType hands the request to a
 * controller, whose answer returns through OnSuccessShow or OnFailShow. Those run the matching
 * callback through RunAndForget and close the request with EndRequest, unless a first failure
 * sends it on to another network. The request lives in a single set of fields, so a new ShowAd
 * replaces the one before.
 */
#include "services/ad_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "services/ad_controllers.h"
#include "services/analytics/ludrel_event.h"
#include "services/connection_util.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

using Network = AdManager::EAdControllerPlatform;

void Trace(std::string_view operation, std::string_view text) {
  Log("<color=#86eefb>[AdManager::{}]</color> {}", operation, text);
}

void Explain(PopupType popup) { PopupManager::Instance()->ShowPopup(popup, true, false); }

}  // namespace

void AdManager::OnCreate() {
  // A second manager removes its own node, and the first stays the instance.
  if (Instance()) return Destroy(node());
  SetInstance(this);
  node().MakePersistent();
  if (AdvertiserId.empty()) AdvertiserId = Host().device->AdvertisingIdentifier();
}

void AdManager::InitAd() {
  for (const auto& controller : adControllers) controller->InitAd();
}

void AdManager::ShowAd(std::string from, Action onShow, Action successCallback, Action failCallback) {
  showCallback = std::move(onShow);
  showFromStr = std::move(from);
  positiveCallback = std::move(successCallback);
  negativeCallback = std::move(failCallback);
  // Unknown means that no network has failed yet, which leaves one fallback open.
  firstAttemptAdController = Network::Unknown;
  AdIsProcessed = true;
  UIManager::Instance()->StartLoading(true);
  ShowAdByControllerType(Network::Applovin);
}

// Only a missing controller or a failed show leads to the fallback. A controller with no video
// ready is asked to load one, and the request ends at once.
void AdManager::ShowAdByControllerType(Network platform) {
  Trace("ShowAdByControllerType", "Try show ad: " + ToString(platform));
  if (!ConnectionUtil::ConnectedToInternet()) return OnNotConnected();
  const auto found = std::ranges::find(adControllers, platform, &AdControllerBase::AdControllerPlatform);
  if (found == adControllers.end()) return OnFailShow(platform, false);
  AdControllerBase& controller = **found;
  if (!controller.IsRewardedAdAvailable()) {
    controller.LoadRewardedAd();
    return OnNotConnected();
  }
  controller.ShowAd(showFromStr, showCallback, {this, &AdManager::OnSuccessShow}, {this, &AdManager::OnFailShow});
}

void AdManager::OnNotConnected() {
  Trace("ShowAdByControllerType", "No Connected To Internet");
  EndRequest();
  Explain(PopupType::NotConnected);
  LudrelEvent::LogAd(EventName::AdNotAvailable, showFromStr);
  negativeCallback();
}

void AdManager::OnSuccessShow(Network platform) {
  Trace("onSuccessShow", "Rewarded video viewed: " + ToString(platform));
  RunAndForget(positiveCallback, "onSuccessShow");
  EndRequest();
}

// With no controller for Applovin, the first call records Applovin and tries IronSource. If that
// fails too, the recorded value is no longer Unknown, so the player sees NoAds and the request
// ends. A skipped video does not try another network.
void AdManager::OnFailShow(Network platform, bool skipped) {
  if (skipped) {
    Trace("onFailShow", "Video skiped: " + ToString(platform));
    RunAndForget(negativeCallback, "onFailShowSkip");
    Explain(PopupType::SkippedAds);
    EndRequest();
  } else if (firstAttemptAdController == Network::Unknown) {
    Trace("onFailShow", "Video did not load: " + ToString(platform) + " Try next controller");
    // Set before the next attempt, because a missing controller calls OnFailShow again from inside
    // it.
    firstAttemptAdController = platform;
    ShowAdByControllerType(platform == Network::IronSource ? Network::Facebook : Network::IronSource);
  } else {
    Trace("onFailShow", "Video did not load ALL: " + ToString(platform));
    Explain(PopupType::NoAds);
    RunAndForget(negativeCallback, "onFailShowNothing helped");
    EndRequest();
  }
}

// The action is a copy, so clearing the members below cannot touch it. An empty action returns
// early and leaves the stored fields as they were.
void AdManager::RunAndForget(Action action, const char* outcome) {
  if (!action) return;
  Guarded(action);  // The loading panel must come off whatever the action does.
  positiveCallback = negativeCallback = showCallback = {};
  showFromStr = outcome;
}

void AdManager::EndRequest() {
  firstAttemptAdController = Network::Unknown;
  UIManager::Instance()->StopLoading();
  FinishProcessingSoon();
}

void AdManager::FinishProcessingSoon() {
  // The flag is static, so the delayed call needs no live AdManager.
  GameManager::Instance()->InvokeWithDelay([] { AdIsProcessed = false; }, GameManager::wait05Second);
}

void AdManager::CheckTester() {
  // Without an identifier there is nothing to look up, and IsTester keeps its value.
  if (AdvertiserId.empty()) return;
  IsTester = DbManager::CheckTesterDevice(AdvertiserId);
  if (IsTester) Log("<color=yellow>AdManager</color>. User is a TESTER");
}

// A manual value wins over the device lookup and can also clear the mark: CheckCheater(true,
// false) sets it to false. Without an identifier the lookup is skipped and the old value stays.
void AdManager::CheckCheater(bool setManual, bool cheaterValue) {
  if (setManual) {
    IsCheater = cheaterValue;
  } else if (!AdvertiserId.empty()) {
    IsCheater = DbManager::CheckCheaterDevice(AdvertiserId);
  }
  if (IsCheater) Log("<color=yellow>AdManager</color>. User is a CHEATER!!!");
}

}  // namespace ludrel
