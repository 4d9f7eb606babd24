/*
 * Runs the life of a popup: registration, showing, the work after its appearance, and hiding. Show
 * and Hide each start an animation and leave the rest to a callback, which runs PostAppear or
 * FinishHide. IsActive and hiding_ carry the state between them, and the count of shown popups
 * helps decide when the farm's income makers stop and start. PopupType selects the steps that just
 * some popups need.
 */
#include "shell/popups/farm_popup.h"

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_manager.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"
#include "shell/widgets/scroll_restarter.h"

namespace ludrel {
namespace {

void RestartDrawingsScroller() {
  if (const Ref<ScrollRestarter> restarter = PuzzleManager::Instance()->PositionRestarter) restarter->RestartScroller();
}

void AfterHide(PopupType type) {
  if (type == PopupType::PuzzleManager) {
    TutorialManager::Instance()->UpdatePuzzleMenu();
  } else if (type == PopupType::GiftPopup) {
    TutorialManager::Instance()->UpdateAddFriends(true, false);
  } else if (type == PopupType::Info) {
    MainMenuManager::Instance()->BoxButtonShow();
    UIManager::Instance()->ShowPuzzlePopupButton();
    UIManager::Instance()->Accounting->UpdateUI();
  }
}

}  // namespace

void FarmPopup::OnCreate() {
  IsActive = false;
  // Runs as a routine because the popup may be created before the manager exists.
  StartRoutine(Register());
  TF::ApplyFont({CounterValue, BonusValue, NumberValue});
  InitPopupToggle();
}

Routine FarmPopup::Register() {
  while (!PopupManager::Instance()) co_await EndOfFrame();
  if (!node().Parent()) node().SetParent(PopupManager::Instance()->node());
  PopupManager::AddPopup(this);
  if (PopupType != PopupType::PuzzleManager) node().SetActive(false);
}

void FarmPopup::Show(const PopupValues& values) {
  SwitchInteractablePopupButtons(true);
  // Input stays off until the animation's callback turns it on again, so that no press reaches a
  // half-open popup.
  UIManager::DisableInput();
  Input::SetMultiTouchEnabled(false);
  node().SetActive(true);
  node().SetAsLastSibling();
  IsActive = true;
  UpdatePopup(values);
  ResolveUISetting(true);
  SoundOnShow();
  Init(values);
  if (PopupType == PopupType::PuzzleManager) RestartDrawingsScroller();
  // Stops the plots when this is the sole popup shown; Hide starts them again at the same count.
  if (HideIncomeMakers && PopupManager::ActiveCount() == 1) GameManager::Instance()->DisableAllIncomeMakers();
  // The values are captured by copy, as they are used after Show has returned.
  GameManager::Instance()->InvokeAfterAnim(animator, "ShowPopup", {this, [this, values] {
                                                                     PostAppear(values);
                                                                     UIManager::EnableInput();
                                                                   }});
}

void FarmPopup::PostAppear(const PopupValues& values) {
  // The popup may have been switched off during its animation. The callback in Show enables input
  // even then.
  if (!node().ActiveSelf()) return;
  switch (PopupType) {
    case PopupType::PostPause:
      // PostPause and PostHarvest must be shown with a RollingNumber as the first value.
      StartRoutine(CountUpDoubling(values.at(0).As<RollingNumber>()));
      break;
    case PopupType::PostHarvest:
      StartRoutine(PayOutShares(values.at(0).As<RollingNumber>()));
      break;
    case PopupType::NotConnected:
    case PopupType::NoAds:
      TutorialManager::Instance()->TryFinishTutorStep(false);
      break;
    case PopupType::PuzzleManager:
      RestartDrawingsScroller();
      break;
    default:
      break;
  }
}

void FarmPopup::Hide(Action callback) {
  // A second call during the animation is dropped together with its callback.
  if (hiding_) return;
  hiding_ = true;
  ResolveUISetting(false);
  BeforeHide();
  // This popup is still among those counted: 1 means that none will remain, 2 that one will.
  const int shown = PopupManager::ActiveCount();
  if (shown == 1 && !MainMenuManager::IsActive) {
    GameManager::Instance()->EnableAllIncomeMakers(true);
  } else if (shown == 2 && PopupType != PopupType::SpecialOffers && PopupManager::IsShown(PopupType::SpecialOffers)) {
    // The one popup left is SpecialOffers, which stays without the manager's close button.
    PopupManager::Instance()->CloseButton->node().SetActive(false);
  }
  GameManager::Instance()->InvokeAfterAnim(animator, PopupType == PopupType::PostHarvest ? "Wait" : "HidePopup",
                                           {this, [this, callback] { FinishHide(callback); }});
}

void FarmPopup::FinishHide(const Action& callback) {
  tempObject = {};
  // Cleared before the callback, which may show this popup again; with hiding_ still set, its next
  // Hide would do nothing.
  IsActive = hiding_ = postAppearCoroutineActive = false;
  // Before anything that may open the next popup, or this one again.
  node().SetActive(false);
  PopupManager::Instance()->OnPopupHidden();
  TutorialManager::Instance()->TryFinishTutorStep(false);
  if (callback) callback();
  AfterHide(PopupType);
  BonusManager::Instance()->ShowRecyclePanelButton();
  UIManager::EnableInput();
}

void FarmPopup::SoundOnShow() {
  SFX::PopUpOpen();
  if (PopupType == PopupType::PreRecycle) SFX::RecyclePopUP();
  if (PopupType == PopupType::Harvest) SFX::HornL();
}

void FarmPopup::SwitchInteractablePopupButtons(bool isOn) {
  for (Button* button : node().GetAllInChildren<Button>()) button->SetEnabled(isOn);
}

void FarmPopup::SetImageOnPopup(Sprite sprite) {
  if (ImageOnPopup) ImageOnPopup->sprite = sprite;
}

void FarmPopup::InitPopupToggle() {
  if (PopupType != PopupType::PostRecycle || !ToggleField) return;
  // Set without notifying, so that filling in the saved setting does not trigger the toggle's
  // handler.
  ToggleField->SetOnWithoutNotify(PlayerData::Instance()->iSPushNotificationOff);
}

void FarmPopup::ToggleOnOff() {
  SFX::CatchCoin();
  // A toggle that is on means that notifications are off.
  const bool off = PlayerData::Instance()->iSPushNotificationOff = ToggleField->IsOn();
  Log("Push-notifications is {}", off ? "Off" : "On");
}

void FarmPopup::FieldShow() { SFX::PlantPlus(0); }
void FarmPopup::GrawTree() { SFX::CatchCoin(); }
void FarmPopup::BuildHouse() { SFX::BuildIncome(); }
void FarmPopup::FarmerSound() { SFX::FarmerSound(); }
void FarmPopup::DaugterSound() { SFX::DaugterSound(); }
void FarmPopup::ButtonSound() { SFX::TapButton(); }

}  // namespace ludrel
