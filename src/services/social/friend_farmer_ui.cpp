/*
 * Shows the number of friend farmers as text, as a filled bar and, where both images are set, as
 * one of two pictures for none or some.
 */
#include "services/social/friend_farmer_ui.h"

#include "data/farm_settings.h"
#include "engine/engine.h"

namespace ludrel {

Ref<Canvas> FriendFarmerUI::Canvas() {
  if (!canvas) canvas = node().Get<ludrel::Canvas>();
  return canvas;
}

void FriendFarmerUI::UpdateUI(int count) {
  Count->SetText(std::to_string(count));
  // The cast makes this a float division, so 1 of 4 would fill 0.25.
  Filler->fillAmount = static_cast<float>(count) / FarmSettings::MaxFriendWorkers;
  if (!ZerroFriend || !NotZerroFriend) return;
  ZerroFriend->SetEnabled(count <= 0);
  NotZerroFriend->SetEnabled(count > 0);
}

}  // namespace ludrel
