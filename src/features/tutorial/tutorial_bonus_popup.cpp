#include "features/tutorial/tutorial_bonus_popup.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "features/aircraft/plane_bonus_sprite_controller.h"
#include "services/social/gift_manager.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {

void TutorialBonusPopup::Init(const PopupValues& values) {
  tutorEventStr = values.at(0).As<std::string>();
  bonusValue = values.at(1).As<RollingNumber>();
  bonusValueText->SetText(bonusValue.ToBigString(2));
  taken_ = false;
}

void TutorialBonusPopup::OnClick() {
  if (std::exchange(taken_, true)) return;
  SwitchInteractablePopupButtons(false);
  FlyRewardIcon(icon->sprite, icon->node(), GiftManager::Instance()->addCoinsObj);
  // If the back key closes it first, this ends with it and closes no other popup.
  After(GameManager::wait05Second, {this, [this] { PopupManager::Instance()->Dismiss(*this); }});
  // The same gift may have been offered twice before it was taken; it is paid once.
  std::vector<std::string>& received = PlayerData::Instance()->tutorialBonusesReceived;
  if (!tutorEventStr.empty() && std::ranges::count(received, tutorEventStr) > 0) return;
  GameManager::GainIncome(bonusValue);
  if (!tutorEventStr.empty()) received.push_back(tutorEventStr);
}

}  // namespace ludrel
