/*
 * Runs rewarded videos through one ad unit of the AppLovin MAX SDK. ShowAd stores the two
 * callbacks and pauses the game; the SDK's later notices arrive in OnNotice, which moves the video
 * state on and ends the request through OnHidden or FailRequest. Both unpause the game through
 * EndVideo before they answer the caller. The placement, the callbacks and the reward flag carry a
 * request from ShowAd to that end.
 */
#include "services/ad_controllers.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "platform/ads.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

std::string UnitId() { return Assets::Setting("ads_rewarded_unit_id"); }

}  // namespace

void AdApplovinMaxController::InitAd() {
  SetInstance(this);
  Host().ads->Initialize(Assets::Setting("ads_sdk_key"), Action(this, &AdApplovinMaxController::OnSdkInitialized));
}

void AdApplovinMaxController::OnSdkInitialized() {
  // The listener goes on before the first load, so that the outcome of that load is heard.
  Host().ads->SetListener(Callback<const AdNotice&>(this, &AdApplovinMaxController::OnNotice));
  LoadRewardedAd();
}

bool AdApplovinMaxController::IsRewardedAdAvailable() const { return Host().ads->IsReady(UnitId()); }

void AdApplovinMaxController::LoadRewardedAd() { Host().ads->Load(UnitId()); }

void AdApplovinMaxController::ShowAd(const std::string& from, Action, Callback<Network> successCallback,
                                     Callback<Network, bool> failCallback) {
  lastPlacement = from;
  if (!IsRewardedAdAvailable()) {
    LudrelEvent::LogAd(EventName::AdNotAvailable, from);
    LoadRewardedAd();
    UIManager::EnableInput();
    AdManager::FinishProcessingSoon();
    return PopupManager::Instance()->ShowPopup(PopupType::NoAds, true, false);
  }
  Log("Reset CallBacks");
  Host().ads->Show(UnitId());
  LudrelEvent::LogAd(EventName::AdStarted, from);
  GameManager::PauseGame();
  // A reward flag left from an earlier video must not count for this one.
  isUserRewarded = false;
  lastCallback = std::move(successCallback);
  lastFailedCallback = std::move(failCallback);
  video = Video::Requested;
}

void AdApplovinMaxController::OnNotice(const AdNotice& notice) {
  switch (notice.kind) {
    case AdNotice::Kind::Loaded:
      // The exchange returns the old flag: false on the first load, which is logged as
      // FirstAdLoad, and true on later ones, which carry the last placement.
      return LudrelEvent::LogAd(EventName::AdLoaded, std::exchange(wasFirstLoad, true) ? lastPlacement : "FirstAdLoad");
    case AdNotice::Kind::LoadFailed:
      Log("OnRewardedAdFailedEvent: {} {}", notice.unit_id, notice.error_code);
      // A load that fails behind a running video says nothing about that video.
      if (video == Video::Displayed) return LudrelEvent::LogAd(EventName::AdNotAvailable, lastPlacement);
      // This branch starts no new load, so a network that keeps failing does not loop.
      return FailRequest();
    case AdNotice::Kind::DisplayFailed:
      Log("RewardedAdFailedToDisplayEvent: {} {}", notice.unit_id, notice.error_code);
      FailRequest();
      return LoadRewardedAd();
    case AdNotice::Kind::Displayed:
      // A notice that comes with no request open must not mark a video as running, since
      // IsRewardedPlaying reads this state.
      if (IsRewardedPlaying()) video = Video::Displayed;
      return;
    case AdNotice::Kind::Clicked:
      return LudrelEvent::LogAd(EventName::AdClicked, lastPlacement);
    case AdNotice::Kind::Rewarded:
      Log("User was rewarded! for watching ad!");
      // Only noted here; the caller gets its answer when the video is hidden.
      isUserRewarded = true;
      return;
    case AdNotice::Kind::Hidden:
      return OnHidden();
  }
}

void AdApplovinMaxController::OnHidden() {
  if (!IsRewardedPlaying()) return;
  EndVideo();
  UIManager::EnableInput();
  // Both callbacks leave the fields before either is called, so a request made from inside one can
  // store its own.
  const auto success = std::exchange(lastCallback, {});
  const auto failure = std::exchange(lastFailedCallback, {});
  if (std::exchange(isUserRewarded, false)) {
    LudrelEvent::LogAd(EventName::AdViewed, lastPlacement);
    success(adControllerPlatform);
  } else {
    LudrelEvent::LogAd(EventName::AdSkipped, lastPlacement);
    failure(adControllerPlatform, true);
  }
  LoadRewardedAd();
}

void AdApplovinMaxController::FailRequest() {
  EndVideo();
  LudrelEvent::LogAd(EventName::AdNotAvailable, lastPlacement);
  lastCallback = {};
  // The false flag says that nothing was skipped, which lets the ad manager try another network.
  std::exchange(lastFailedCallback, {})(adControllerPlatform, false);
  UIManager::EnableInput();
}

// Unpauses at most once per request: the exchange clears the state, so a second call, such as
// OnQuit after OnHidden, does nothing.
void AdApplovinMaxController::EndVideo() {
  if (std::exchange(video, Video::None) != Video::None) GameManager::UnpauseGame();
}

void AdApplovinMaxController::OnQuit() { EndVideo(); }

}  // namespace ludrel
