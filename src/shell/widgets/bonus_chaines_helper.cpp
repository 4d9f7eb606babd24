/*
 * Toggles the help panel between its show and hide animations.
 */
#include "shell/widgets/bonus_chaines_helper.h"

#include "engine/animation/animator.h"
#include "shell/sfx.h"

namespace ludrel {

void BonusChainesHelper::OnCreate() {
  if (!Instance()) SetInstance(this);
  IsVisible = false;
}

void BonusChainesHelper::ShowHideBonusChainHelper() {
  SFX::PopUpOpen();
  // IsVisible still holds the old state here, so it must flip afterwards.
  AnimatorController->Play(IsVisible ? "BonusChainsHelperPanelHide" : "BonusChainsHelperPanelShow");
  IsVisible = !IsVisible;
}

}  // namespace ludrel
