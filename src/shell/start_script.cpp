/*
 * Runs the loading as one coroutine that Start launches after setting up the frame rate and the
 * sleep timeout. It sends off the bundles and both scenes, then advances the bar and the tips
 * frame by frame. The loop ends when the main scene is in and the bar is full.
 * GameManager::LoadInProgress is the shared signal: it goes up before the first load and comes
 * down at the end, and UIManager waits for it.
 */
#include "shell/start_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/loading_tips.h"
#include "shell/quality_manager.h"

namespace ludrel {
namespace {

// The old timeout has to be read before it is overwritten, or OnPause would later restore
// kNeverSleep.
void KeepScreenAwake() {
  GameManager::InitialSleepTimeout = Host().device->SleepTimeout();
  Host().device->SetSleepTimeout(Device::kNeverSleep);
}

}  // namespace

float StartScript::startTimeout() { return PlayerData::Instance()->FirstLaunch ? 16 : 10; }

void StartScript::Start() {
  QualityManager::Instance()->StartTimer("OVERALL");
  Host().device->SetTargetFrameRate(60);
  if (GameManager::InitialSleepTimeout == 0) KeepScreenAwake();
  StartRoutine(Loader());
}

void StartScript::OnPause(bool paused) {
  if (paused) {
    Host().device->SetSleepTimeout(GameManager::InitialSleepTimeout);
  } else {
    KeepScreenAwake();
  }
}

Routine StartScript::Loader() {
  // With 8 tips on a first launch, each one gets 16 / 8 = 2 seconds.
  const float secondsPerText = loadingTips->AllProgressTipsView()
                                   ? startTimeout() / static_cast<float>(loadingTips->ProgressTipsCount())
                                   : LoadingTips::GetProgressStepTimeout();
  GameManager::LoadInProgress = true;
  // The exchange mutes the effects and tells what was set before, so muteOnLoading marks a mute
  // made here and not one the player chose.
  if (!std::exchange(PlayerData::Instance()->MuteSFX, true)) GameManager::muteOnLoading = true;

  const Ref<QualityManager> quality = QualityManager::Instance();
  quality->StartRoutine(quality->LoadPuzzle());
  quality->StartRoutine(quality->LoadShopItems());
  quality->StartTimer("MainSceneLoader");
  const SceneLoad mainScene = Scenes::Load("Main_" + QualityManager::Quality(), LoadMode::Additive);
  quality->StartRoutine(LoadLevelAdditive());

  while (GameManager::LoadInProgress) {
    ShowProgress(secondsPerText);
    // Comparing floats for equality works because ShowProgress clamps the time to exactly
    // startTimeout().
    if (mainScene.Done() && currentLoadingTime == startTimeout()) GameManager::LoadInProgress = false;
    co_await NextFrame();
  }
  quality->StopTimer("MainSceneLoader");
  co_await NextFrame();
  Destroy(node());
}

void StartScript::ShowProgress(float secondsPerText) {
  currentLoadingTime = std::min(startTimeout(), currentLoadingTime + Time::Delta());
  LoaderProgress->fillAmount = currentLoadingTime / startTimeout();
  if (currentLoadingTime > 0.1f && loadingTips->GetProgressStepNumber() == 0) {
    loadingTips->SetNextProgressTips();
    loadingTips->InfoTipsActive();
  }
  const int step = loadingTips->GetProgressStepNumber();
  // At 2 seconds per tip, step 3 gives way once the time passes 6 seconds.
  if (step != 0 && currentLoadingTime > static_cast<float>(step) * secondsPerText) loadingTips->SetNextProgressTips();
}

Routine StartScript::LoadLevelAdditive() {
  QualityManager::Instance()->StartTimer("AdditiveSceneLoader");
  const SceneLoad popups = Scenes::Load("MainPopups_" + QualityManager::Quality(), LoadMode::Additive);
  while (!popups.Done()) co_await NextFrame();
  QualityManager::Instance()->StopTimer("AdditiveSceneLoader");
}

}  // namespace ludrel
