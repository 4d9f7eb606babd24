/*
 * Shows a button under conditions and hides it without any.
 */
#include "shell/widgets/button_active_script.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/scene/node.h"
#include "shell/ui_manager.h"

namespace ludrel {

void ButtonActiveScript::ButtonIsActive() {
  const bool metDrawings = UIManager::CanPuzzleManagerShow() || PlayerData::Instance()->UnlockedDrawingArea();
  // When the conditions fail the button keeps its present state; only ButtonIsNotActive() hides
  // it.
  if (metDrawings && GameManager::Mode == FarmMode::Collect) ActiveButton->SetActive(true);
}

void ButtonActiveScript::ButtonIsNotActive() { ActiveButton->SetActive(false); }

}  // namespace ludrel
