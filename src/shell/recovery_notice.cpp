/*
 * Takes the pending notice from the player data at start, if there is one, and holds its toast
 * back frame by frame until loading has ended and the cloud curtain is gone.
 */
#include "shell/recovery_notice.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "shell/popups/bonus_popup.h"
#include "shell/quality_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"

namespace ludrel {

void RecoveryNotice::Start() {
  if (const std::optional<std::string> term = PlayerData::TakeRecoveryNotice()) StartRoutine(ShowOnceInSight(*term));
}

Routine RecoveryNotice::ShowOnceInSight(std::string term) {
  while (GameManager::LoadInProgress || QualityManager::Instance()->WaitAnimator) co_await NextFrame();
  SFX::PopUpMessage();
  Toast->Show(TF::Get(term));
}

}  // namespace ludrel
