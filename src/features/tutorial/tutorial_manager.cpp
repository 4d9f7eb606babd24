#include "features/tutorial/tutorial_manager.h"

#include "core/player_data.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"

namespace ludrel {

bool TutorialManager::finishedTutorial() { return currentTutorialEvent() == TutorEvent::TutorOut; }

TutorEvent TutorialManager::currentTutorialEvent() {
  return static_cast<TutorEvent>(PlayerData::Instance()->TutorialEvents.size() + 1);
}

bool TutorialManager::IsBuyStepActive() {
  const TutorEvent step = currentTutorialEvent();
  return MainMenuManager::mainMenuShow &&
         (step == TutorEvent::AutoProgress1 || step == TutorEvent::IncreaseAll3x || step == TutorEvent::BuyDraw);
}

void TutorialManager::OnCreate() {
  if (!Instance()) SetInstance(this);
}

void TutorialManager::TryFinishTutorStep(bool) {}
void TutorialManager::SetupCurrentEvent() {}
void TutorialManager::ShowTutorial(Action) {}
void TutorialManager::HideTutorial(bool, bool) {}
void TutorialManager::InitBonuses() {}
void TutorialManager::CheckTutorialBonus() {}
void TutorialManager::DisableFinger() {}
void TutorialManager::SwitchFinger() {}
void TutorialManager::SwitchFingerHide(bool) {}
void TutorialManager::UpdateBuildMode(bool) {}
void TutorialManager::UpdateX2Mode(bool) {}
void TutorialManager::UpdateEcoMode(bool) {}
void TutorialManager::UpdateAddFriends(bool, bool) {}
void TutorialManager::UpdateMainMenu(bool) {}
void TutorialManager::UpdateRecycleAppearance(bool) {}
void TutorialManager::UpdateUnlockArea() {}
void TutorialManager::UpdatePuzzleMenu() {}

}  // namespace ludrel
