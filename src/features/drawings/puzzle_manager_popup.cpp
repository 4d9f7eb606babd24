/*
 * Passes the tutorial bonus check to the popup manager as the closing callback instead of calling
 * it directly.
 */
#include "features/drawings/puzzle_manager_popup.h"

#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {

void PuzzleManagerPopup::OnCloseClick() {
  PopupManager::Instance()->ClosePopup([] { TutorialManager::Instance()->CheckTutorialBonus(); }, true, true);
}

}  // namespace ludrel
