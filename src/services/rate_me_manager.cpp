/*
 * Runs the five-star dialog from its alert to the player's answer. Opening it locks the input,
 * plays the popup animation and a star sweep, then unlocks the input. A tap on a star sets the
 * rating and enables the confirm button. Each exit goes through one hiding step, which locks the
 * input until the popup is gone; what follows a confirmed rating waits for that moment.
 */
#include "services/rate_me_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "platform/rating.h"
#include "services/analytics/ludrel_event.h"
#include "services/connection_util.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kPulseScale = 1.1f;

void TellPrompt(void (Rating::*answer)()) {
  if (Host().rating) (Host().rating->*answer)();
}

}  // namespace

void RateStar::OnClick() { RateMeManager::Instanse()->SetRate(*this, false); }

void RateStar::SetColor(bool isActive) {
  StarEnabled = isActive;
  StarImage->color = isActive ? setColor : startColor;
}

void RateMeManager::OnCreate() {
  SetInstance(this);
  RatePopupAnimator->node().SetActive(false);
  ConfirmButton->interactable = false;
}

void RateMeManager::OnEnable() {
  if (Host().rating) Host().rating->SetPromptListener(Action(this, &RateMeManager::ShowRateAllert));
}

bool RateMeManager::isPopupShow() const { return RatePopupAnimator->node().ActiveSelf(); }

void RateMeManager::ShowRateAllert() { RateButtonAllert->SetActive(true); }

void RateMeManager::HideRateAllert() { RateButtonAllert->SetActive(false); }

void RateMeManager::ShowRatePopup() {
  if (isPopupShow()) return;
  SFX::TapButton();
  UIManager::Instance()->RateMeButtonHide();
  ConfirmButton->node().SetScale(1);
  ConfirmButton->interactable = false;
  RatePopupAnimator->node().SetActive(true);
  RateBlackPanel->SetActive(true);
  UIManager::DisableInput();
  LightStars(0);
  GameManager::Instance()->InvokeAfterAnim(RatePopupAnimator, "ShowPopup",
                                           {this, [this] { StartRoutine(ShowStars()); }});
}

Routine RateMeManager::ShowStars() {
  // Steps one star at a time up to five and back. `StarsList` must hold five stars in ascending
  // order, since star n is read from index n - 1 and `at` throws on a shorter list.
  static constexpr int kSweep[] = {1, 2, 3, 4, 5, 4, 3, 2, 1};
  for (const int star : kSweep) {
    SetRate(*StarsList.at(star - 1), true);
    co_await Seconds(GameManager::wait01Second);
  }
  // The sweep ends with a rating of 1, so it is cleared before the player can choose.
  LightStars(0);
  SFX::PopUpMessage();

  Node& confirm = ConfirmButton->node();
  // Grows by the frame time, so from 1 to 1.1 in about a tenth of a second whatever the frame
  // rate.
  for (float factor = 1; confirm.Scale().x < kPulseScale;) {
    confirm.SetScale(factor += Time::Delta());
    co_await NextFrame();
  }
  // Starts again from factor 1 and ends once 1.1 times the factor is at most 1, near 0.91. The
  // last step can fall below 1, so the scale is then set to exactly 1.
  for (float factor = 1; confirm.Scale().x > 1;) {
    confirm.SetScale(kPulseScale * (factor -= Time::Delta()));
    co_await NextFrame();
  }
  confirm.SetScale(1);
  UIManager::EnableInput();
  ConfirmButton->interactable = false;
}

void RateMeManager::LightStars(int count) {
  rateValue = count;
  // A count of 3 lights stars One to Three, and 0 none of the five.
  for (const Ref<RateStar>& star : StarsList) star->SetColor(static_cast<int>(star->starType) <= count);
}

void RateMeManager::SetRate(const RateStar& rs, bool onShow) {
  LightStars(static_cast<int>(rs.starType));
  SFX::PlantPlus(0);
  if (!onShow) ConfirmButton->interactable = true;
}

void RateMeManager::Hide(Action then) {
  UIManager::DisableInput();
  SFX::TapButton();
  const auto finish = [this, then] {
    RatePopupAnimator->node().SetActive(false);
    RateBlackPanel->SetActive(false);
    UIManager::EnableInput();
    UIManager::Instance()->RateMeButtonShow();
    then();
  };
  GameManager::Instance()->InvokeAfterAnim(RatePopupAnimator, "HidePopup", {this, finish});
}

void RateMeManager::OnClickRate() {
  if (rateValue == 0) return;
  // Offline the dialog stays open and the rating is not recorded, so the player can try again.
  if (!ConnectionUtil::ConnectedToInternet()) {
    return UIManager::Instance()->ShowBonusPopup(TF::Get("Main.adEventCancelled.adCancelledPanel.popupTable.panelDesc"),
                                                 180, -1);
  }
  LudrelEvent::LogRateMeBtnClick(rateValue);
  PlayerData::Instance()->gameHasRate = true;
  if (rateValue > badValue) {
    Hide([] { TellPrompt(&Rating::RateNow); });
  } else {
    Hide([] { Host().device->OpenUrl(Assets::Setting("feedback_form_url")); });
  }
}

void RateMeManager::OnClickRemind() {
  LudrelEvent::LogRateMe("LaterButtonClick");
  HideRateAllert();
  Hide();
  TellPrompt(&Rating::RemindLater);
}

void RateMeManager::OnClickCancel() {
  LudrelEvent::LogRateMe("CancelButtonClick");
  Hide();
  TellPrompt(&Rating::Decline);
}

void RateMeManager::CloseRatePopup() {
  LudrelEvent::LogRateMe("CloseButtonClick");
  // Logs 0, which OnClickRate cannot log because it returns early, and gives the rating service no
  // answer.
  LudrelEvent::LogRateMeBtnClick(0);
  Hide();
}

}  // namespace ludrel
