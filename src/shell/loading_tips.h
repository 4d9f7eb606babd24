/// The texts of the loading screen: one tip, and a run of lines that say what is being loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

class LoadingTips : public Component {
 public:
  Ref<Text> loadingTipsText, loadingProgressText;
  Ref<Node> Tips;
  int tipsCount = 7;
  int progressTipsCount = 19;
  /// False shows a random few of the progress texts, and then the last.
  bool allProgressTipsView = true;
  bool isTipsActive = false;
  std::vector<int> progressTipsList;

  bool AllProgressTipsView() const { return allProgressTipsView; }
  int ProgressTipsCount() const { return progressTipsCount; }
  int GetProgressStepNumber() const { return progressStep; }
  static float GetProgressStepTimeout() { return 2; }

  std::string TipsSelector() const;
  void SetTipsList();
  void InfoTipsActive();
  void SetNextProgressTips();

  void OnCreate() override;
  void Start() override;

 private:
  void ShowProgressText(int number);

  int progressStep = 0;
};

}  // namespace ludrel
