/*
 * Shows a trail at the finger while the farm is open to touch. Update decides each frame whether
 * it shows, and SetColor can be called again once the player's opened objects change.
 */
#include "shell/world/touch_trail.h"

#include <algorithm>

#include "core/player_data.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "services/ad_manager.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {

bool TouchTrail::TouchPressed() { return Input::Pressed(); }

void TouchTrail::SetColor() {
  if (std::ranges::count(PlayerData::Instance()->OpenedObjects, "Trail") > 0)
    trailRenderer->color = Color::Hex(0xffeb04);
}

void TouchTrail::OnCreate() {
  SetInstance(this);
  trailRenderer = node().Get<Trail>();
  SetColor();
}

void TouchTrail::Update() {
  const bool shown = TouchPressed() && !PopupManager::PopupIsShown() && !MainMenuManager::IsActive &&
                     PlayerData::Instance()->Reached(TutorEvent::UnlockArea2);
  // Acts on a change alone, so the renderer and the scale are switched together and once.
  if (shown != trailRenderer->Enabled()) {
    trailRenderer->SetEnabled(shown);
    node().SetScale(shown ? 1 : 0);
  }
  // The node follows the input even while the trail is hidden.
  if (!AdManager::AdIsProcessed) node().SetPosition(Input::WorldPosition());
}

}  // namespace ludrel
