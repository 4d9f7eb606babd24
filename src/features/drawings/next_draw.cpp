/*
 * Runs the reveal popup's button for opening another box, and keeps the box count beside it up to
 * date. A tap hides the current reveal, tries to open a box, and closes up only if no new reveal
 * came.
 */
#include "features/drawings/next_draw.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_popup.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {

void NextDraw::OnCreate() {
  SetInstance(this);
  IsNextDrawButtonTap = false;
}

void NextDraw::NextDrawButtonTap() {
  PuzzlePopup& reveal = *PuzzlePopup::Instance();
  // PuzzlePopup::Hide reads this flag, so it must be set before that call and cleared once the box
  // has been tried.
  IsNextDrawButtonTap = true;
  reveal.Hide({});
  DrawCountVerifier();
  GameManager::Instance()->OpenShoeBox();
  IsNextDrawButtonTap = false;
  if (reveal.IsActive) return;

  // No box was opened, as over the shop, so the reveal is left for good.
  reveal.ResolveUISetting(false);
  PopupManager::Instance()->OnPopupHidden();
}

void NextDraw::DrawCountVerifier() {
  const RollingNumber boxes = PlayerData::Instance()->DrawingsCount;
  // The count is written even when there is no button to show or hide.
  puzleCountText->SetText(boxes.ToString());
  if (!NextDrawButton) return;
  if (boxes < 1) {
    HideNextDrawButton();
  } else {
    ShowNextDrawButton();
  }
}

void NextDraw::ShowNextDrawButton() {
  Animator->SetBool("isShow", false);
  Animator->Play("ShowNextDrawButton");
}

void NextDraw::HideNextDrawButton() {
  Animator->SetBool("isShow", true);
  Animator->Play("HideNextDrawButton");
}

}  // namespace ludrel
