/*
 * Shows one tip when the loading screen starts, and then steps through the progress lines as
 * SetNextProgressTips is called. Start prepares the list of lines; an empty list means that they
 * are shown in the order of their numbers.
 */
#include "shell/loading_tips.h"

#include <algorithm>

#include "core/player_data.h"
#include "engine/engine.h"
#include "shell/start_script.h"
#include "shell/tf.h"

namespace ludrel {

void LoadingTips::OnCreate() { loadingTipsText->font = loadingProgressText->font = TF::GetLudrelFont(); }

void LoadingTips::Start() {
  loadingTipsText->SetText(TF::Get(TipsSelector()));
  SetTipsList();
}

std::string LoadingTips::TipsSelector() const {
  if (PlayerData::Instance()->FirstLaunch) return "Initialize.LoadingTips.FirstStart";
  return Format("Initialize.LoadingTips.LoadingTip{0}", Random::Range(1, tipsCount + 1));
}

void LoadingTips::SetTipsList() {
  if (allProgressTipsView) return;
  progressTipsList.clear();
  const float steps = StartScript::startTimeout() / GetProgressStepTimeout();
  // Leaves the list empty when the texts are too few. This also keeps the loop below finite, as it
  // draws distinct numbers.
  if (steps >= static_cast<float>(progressTipsCount)) return;
  while (std::ssize(progressTipsList) < static_cast<int>(steps) - 1) {
    const int number = Random::Range(1, progressTipsCount);
    if (std::ranges::count(progressTipsList, number) == 0) progressTipsList.push_back(number);
  }
  progressTipsList.push_back(progressTipsCount);
}

void LoadingTips::InfoTipsActive() {
  isTipsActive = true;
  Tips->SetActive(true);
}

void LoadingTips::SetNextProgressTips() {
  if (progressTipsList.empty()) {  // Also when there are too few texts to choose from.
    ShowProgressText(progressStep + 1);
    // Stops at the last text, which further calls show again.
    progressStep = std::min(progressStep + 1, progressTipsCount - 1);
  } else if (progressStep < std::ssize(progressTipsList)) {
    ShowProgressText(progressTipsList[progressStep++]);
  }
}

void LoadingTips::ShowProgressText(int number) {
  loadingProgressText->SetText(TF::Get(Format("Initialize.LoadingTips.LoadingProgress{0}", number)));
}

}  // namespace ludrel
