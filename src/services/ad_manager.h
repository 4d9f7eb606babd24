#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

class AdControllerBase;

/// The one door to rewarded videos: picks an ad network, falls back once to another, and tells the player when no
/// video could be shown or one was skipped.
class AdManager : public Component, public Singleton<AdManager> {
 public:
  enum class EAdControllerPlatform { Unknown, IronSource, Facebook, Applovin };

  /// True from a request until half a second after its outcome.
  static inline bool AdIsProcessed = false;
  static inline bool ForPayDay = false;
  static inline bool IsTester = false;
  static inline bool IsCheater = false;
  static inline std::string AdvertiserId;

  std::vector<Ref<AdControllerBase>> adControllers;

  void OnCreate() override;

  void InitAd();
  /// Runs `successCallback` when the video was watched to its end, else `failCallback`.
  void ShowAd(std::string from, Action onShow, Action successCallback, Action failCallback = {});
  static void CheckTester();
  static void CheckCheater(bool setManual = false, bool cheaterValue = false);
  /// Clears `AdIsProcessed` in half a second.
  static void FinishProcessingSoon();

 private:
  void ShowAdByControllerType(EAdControllerPlatform platform);
  void OnNotConnected();
  void OnSuccessShow(EAdControllerPlatform platform);
  void OnFailShow(EAdControllerPlatform platform, bool skipped);
  void RunAndForget(Action action, const char* outcome);
  void EndRequest();

  EAdControllerPlatform firstAttemptAdController = EAdControllerPlatform::Unknown;
  Action positiveCallback;
  Action negativeCallback;
  Action showCallback;
  std::string showFromStr;
};

}  // namespace ludrel
