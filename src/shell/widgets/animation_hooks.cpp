/*
 * Forwards calls to the sound effects, and lets a tap start the mow or tree animation from its
 * beginning.
 */
#include "shell/widgets/animation_hooks.h"

#include "engine/animation/animator.h"
#include "shell/sfx.h"

namespace ludrel {
namespace {

/// A tap during the animation leaves it running.
void PlayAgain(Animator& animator, const char* state) {
  // The state stays current after its animation ends, so Finished() is checked as well; without it
  // a second tap on the same state would do nothing.
  if (animator.CurrentState() != state || animator.Finished()) animator.PlayFromStart(state);
}

}  // namespace

void NewLevelControl::GetBuksSound() { SFX::GetCash(); }
void NewLevelControl::SignboardDropSound_1() { SFX::BoardCreak_1(); }
void NewLevelControl::SignboardDropSound_2() { SFX::BoardCreak_2(); }

void MowAnimationController::OnClick() { PlayAgain(*animator, "MowHideAndShow"); }
void MowAnimationController::MowSound() { SFX::CatchCoin(); }

void TreeAnimationController::OnClick() { PlayAgain(*animator, "TreeHideAndShow"); }
void TreeAnimationController::TreeSound() { SFX::PopUpOpen(); }

void BuiilIncomeAnimationControl::BuildIncomeSound() { SFX::BuildIncome(); }

void HugeCloudsSoundController::StartCloudsSound() { SFX::StartClouds(); }

}  // namespace ludrel
