/// The service that outlives every scene: it picks the picture quality, holds the two asset bundles, times the phases
/// of loading and draws the curtain of clouds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class AssetBundle;

class QualityManager : public Component {
 public:
  /// Screens whose longer side has more pixels than this get the HD pictures.
  static constexpr int HDSize = 1460;

  /// Null until loaded, and for good if the file cannot be read.
  static inline std::shared_ptr<AssetBundle> PuzzleBundle, ShopItemsBundle;
  static inline std::vector<std::string> CardNames, ShopNames;

  Ref<Animator> WaitAnimator;
  /// From 0 to 1. A load that fails also ends at 1, so that nobody waits for ever.
  float PuzzleLoadProgress = 0, ShopItemsLoadProgress = 0;

  /// Creates the service on first use.
  static Ref<QualityManager> Instance();
  void DestroyQualityManager();

  /// "HD" or "SD".
  static std::string Quality();
  static int ScreenSize();
  static float ActualWidth();
  static float ActualHeight();
  Routine AdjustQuality();

  /// Starting a timer that is running starts it over.
  void StartTimer(const std::string& id);
  void StopTimer(const std::string& id);

  Routine LoadPuzzle();
  Routine LoadShopItems();
  /// An empty sprite when the bundle is absent or has no such picture.
  static Sprite GetCard(const std::string& incomeMakerType);
  static Sprite GetShopItem(const std::string& shopItemName);

  /// Neither runs its callback when the curtain is already in the state asked for.
  void ShowClouds(Action callback = {});
  void HideClouds(Action callback = {});

  // For auditing assets: what is in the open scenes, and what is in the templates under some paths.
  static std::vector<Ref<Image>> FindAllImages();
  static std::vector<Ref<Animator>> FindAllAnimators();
  static std::vector<Ref<Image>> FindImagesInTemplates(const std::vector<std::string>& paths);
  static std::vector<Ref<Animator>> FindAnimatorsInTemplates(const std::vector<std::string>& paths);

  void OnCreate() override;

 private:
  Routine LoadBundle(std::string name, std::string timer, std::shared_ptr<AssetBundle>* bundle,
                     std::vector<std::string>* names, float* progress);
  Routine PlayCurtain(std::string state, Action action, float delay);
  void RemoveCurtain();

  static inline Ref<QualityManager> instance;
  static inline std::map<std::string, Sprite> cardCache;
  bool cloudsAreShown = false;
  std::map<std::string, double> timers;
};

}  // namespace ludrel
