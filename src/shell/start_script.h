/// The loading screen: it loads the bundles and the two scenes of the game behind a bar that takes a fixed time to
/// fill, and then removes itself.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class LoadingTips;

class StartScript : public Component {
 public:
  Ref<Image> LoaderProgress;
  Ref<LoadingTips> loadingTips;
  float currentLoadingTime = 0;

  /// How many seconds the bar takes.
  static float startTimeout();

  void Start() override;
  void OnPause(bool paused) override;

 private:
  Routine Loader();
  static Routine LoadLevelAdditive();
  void ShowProgress(float secondsPerText);
};

}  // namespace ludrel
