#pragma once

#include <string>

#include "services/ad_manager.h"

namespace ludrel {

struct AdNotice;

/// One ad network, as the ad manager drives it.
class AdControllerBase : public Component {
 public:
  using Network = AdManager::EAdControllerPlatform;

  Network adControllerPlatform = Network::Unknown;

  Network AdControllerPlatform() const { return adControllerPlatform; }
  virtual void InitAd() = 0;
  /// The failure's flag is true for a video that the player skipped.
  virtual void ShowAd(const std::string& from, Action onShow, Callback<Network> successCallback,
                      Callback<Network, bool> failCallback) = 0;
  virtual bool IsRewardedAdAvailable() const = 0;
  virtual void LoadRewardedAd() = 0;
};

/// The mediation service's controller. It keeps one video loaded, and freezes the game while one is on screen.
class AdApplovinMaxController : public AdControllerBase, public Singleton<AdApplovinMaxController> {
 public:
  void InitAd() override;
  void ShowAd(const std::string& from, Action onShow, Callback<Network> successCallback,
              Callback<Network, bool> failCallback) override;
  bool IsRewardedAdAvailable() const override;
  void LoadRewardedAd() override;
  bool IsRewardedPlaying() const { return video != Video::None; }

 private:
  enum class Video { None, Requested, Displayed };

  void OnQuit() override;
  void OnSdkInitialized();
  void OnNotice(const AdNotice& notice);
  void OnHidden();
  /// Gives the game back to the player.
  void EndVideo();
  void FailRequest();

  std::string lastPlacement = "undefined";
  Video video = Video::None;
  bool wasFirstLoad = false;
  bool isUserRewarded = false;
  Callback<Network> lastCallback;
  Callback<Network, bool> lastFailedCallback;
};

}  // namespace ludrel
