/*
 * Runs the popups from a static list in which they are registered, and keeps their shared frame
 * (dark panel, close button, collider, HUD add buttons) in step with them. ShowPopup puts the
 * frame up and then opens the popup; the closing methods put it away through PutAwayFrame and then
 * call Hide. OnPopupHidden is the last step: it refits the frame to a popup that is still active,
 * or clears it. Whether a popup is active is read from the popup itself each time, so the order of
 * these calls decides what ActiveCount returns.
 */
#include "shell/popups/popup_manager.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "features/aircraft/plane_bonus_popup.h"
#include "features/drawings/next_draw.h"
#include "features/quests/quests_popup.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/info_manager.h"
#include "shell/profit_ui.h"
#include "shell/scene_loader.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

bool IsActive(const Ref<FarmPopup>& popup) { return popup && popup->IsActive; }

bool IsOneOf(PopupType type, std::initializer_list<PopupType> types) { return std::ranges::count(types, type) > 0; }

// For these types OnOutPopupClick hands the close to the popup's own OnCloseClick, so the rules in
// Dismiss are not applied by this class.
bool HasOwnClose(PopupType type) {
  return IsOneOf(type, {PopupType::PrePause, PopupType::PostPause, PopupType::Pause, PopupType::PayDayExtendPopup,
                        PopupType::PayDayPostPopup, PopupType::PuzzleManager, PopupType::TutorialBonusPopup});
}

// Does nothing unless `step` is the current one, so a dismissal at another point of the tutorial
// cannot finish the wrong step.
void FinishTutorStep(TutorEvent step, bool force) {
  if (TutorialManager::currentTutorialEvent() == step) TutorialManager::Instance()->TryFinishTutorStep(force);
}

/// What it means to have turned a popup down.
void OnDismissed(PopupType type) {
  if (type == PopupType::PrePause) {
    ++PlayerData::Instance()->dailyDoubleSkipAdNumber;
    LudrelEvent::LogDailyDouble(false);
  } else if (type == PopupType::GetBucks || type == PopupType::PreAllElement) {
    FinishTutorStep(TutorEvent::AllBoosters, true);
  } else if (type == PopupType::PlaneBonusPopup) {
    ludrel::PlaneBonusPopup::Instance()->GainPlaneBonuses();
  }
}

}  // namespace

std::vector<Ref<FarmPopup>> PopupManager::Popups;

void PopupManager::OnCreate() {
  SetInstance(this);
  CloseButton->node().SetActive(false);
  BackCollider->SetActive(false);
}

// The list is static and would outlive this component, leaving its entries to the next manager.
void PopupManager::OnDestroy() { Popups.clear(); }

void PopupManager::ShowPopup(PopupType type, bool darkenBack, bool showCloseButton, const PopupValues& values) {
  const Ref<FarmPopup> popup = Find(type);
  if (!popup) return;
  const Ref<InfoManager> info = InfoManager::Instance();
  // MarkShown also records the subject, so a second request for it ends here. `at(0)` throws when
  // the caller passes no subject.
  if (type == PopupType::Info && info && !info->MarkShown(values.at(0).As<InfoType>())) return;

  BlackPopupPanel->SetActive(true);
  UIManager::Instance()->Accounting->HideAccountingAddButton();
  if (popup->IsActive) {
    popup->UpdatePopup(values);
  } else {
    if (PopupIsShown() && !IsOneOf(type, {PopupType::PrePause, PopupType::Pause, PopupType::SpecialOffers})) return;
    // The flag makes the panel darken once: a popup opened over one that has already darkened it
    // does not replay the animation.
    if (darkenBack && !std::exchange(darkened_, true)) PanelAnimator->Play("ShowPopupPanel");
    if (showCloseButton) CloseButton->node().SetActive(true);
    CloseButton->node().At(popup->CloseButtonPlace);
    BackCollider->SetActive(true);
    popup->Show(values);
    if (!popup->IsActive) return OnPopupHidden();  // It declined to open.
  }
  TutorialManager::Instance()->SwitchFingerHide(true);
}

void PopupManager::OnOutPopupClick() {
  const Ref<FarmPopup> popup = ClosablePopup();
  if (popup && HasOwnClose(popup->PopupType)) {
    popup->OnCloseClick();
  } else {
    ClosePopup();
  }
}

void PopupManager::ClosePopup() {
  // A popup already on its way out is still found here, and Dismiss ignores it. Only with none
  // active do the lines below clear the frame.
  if (const Ref<FarmPopup> popup = ActivePopup()) return Dismiss(*popup);
  SFX::TapButton();
  OnPopupHidden();
}

void PopupManager::Dismiss(FarmPopup& popup) {
  if (popup.IsHiding()) return;
  const PopupType type = popup.PopupType;
  // For these types a dismissal counts as a click on the popup: OnClick takes over and nothing
  // below runs.
  if (IsOneOf(type, {PopupType::PostRecycle, PopupType::Harvest, PopupType::PostHarvest})) return popup.OnClick();
  // Here OnClick comes first, and the ordinary close still follows.
  if (type == PopupType::DailyRewardsManager) popup.OnClick();

  UIManager::DisableInput();
  SFX::TapButton();
  // The popup is still active at this point and counts itself, so 1 means that no other is open.
  if (ActiveCount() == 1) BlackPopupPanel->SetActive(false);
  UIManager::Instance()->Accounting->ShowAccountingAddButton();
  // A reference, so the assignment below changes the tutorial's own record. An outcome other than
  // WasntReached is left as it is.
  TutorAdEvent& adOutcome = TutorialManager::Instance()->TutorAdEvent;
  if (IsOneOf(type, {PopupType::PreRecycle, PopupType::PreElement, PopupType::ExtendElement}) &&
      adOutcome == TutorAdEvent::WasntReached) {
    adOutcome = TutorAdEvent::UserSkippedAd;
  }
  PutAwayFrame(true, true);
  NextDraw::IsNextDrawButtonTap = false;
  HideDismissed(popup);
  OnDismissed(type);
}

// An ordinary popup gets the tutorial step as its Hide callback. The puzzle popup gets an empty
// one, so its tidying is done here in line, including the EnableInput that answers the
// DisableInput in Dismiss.
void PopupManager::HideDismissed(FarmPopup& popup) {
  if (popup.PopupType != PopupType::PuzzlePopup) {
    return popup.Hide([] { TutorialManager::Instance()->TryFinishTutorStep(false); });
  }
  GameManager::shoeBoxShow = false;
  popup.Hide({});
  OnPopupHidden();
  NextDraw::Instance()->DrawCountVerifier();
  NextDraw::Instance()->HideNextDrawButton();
  UIManager::EnableInput();
  FinishTutorStep(TutorEvent::OpenDraw4, false);
}

// `callback` is dropped when a reset is in progress or no popup can be closed, so a caller cannot
// count on it running.
void PopupManager::ClosePopup(Action callback, bool playTransparentBack, bool hideCloseButton) {
  if (SceneLoader::resetInProgress) return;
  SFX::TapButton();
  const Ref<FarmPopup> popup = ClosablePopup();
  if (!popup) return;
  UIManager::DisableInput();
  PutAwayFrame(playTransparentBack, hideCloseButton);
  popup->Hide(callback);
  if (popup->IsActive) return;
  // The drawing reveal goes at once, and leaves the rest to its caller.
  OnPopupHidden();
  UIManager::EnableInput();
}

void PopupManager::ClosePopup(bool playTransparentBack, bool hideCloseButton) {
  SFX::TapButton();
  const Ref<FarmPopup> popup = ClosablePopup();
  if (!popup) return;
  PutAwayFrame(playTransparentBack, hideCloseButton);
  popup->Hide({});
}

// Works both before the popup is hidden, when a lone popup makes the count 1, and afterwards, when
// it is 0. With two stacked popups the first call sees 2 and leaves the frame alone.
void PopupManager::PutAwayFrame(bool playTransparentBack, bool hideCloseButton) {
  if (ActiveCount() > 1) return;  // The popup underneath still needs it.
  if (hideCloseButton) CloseButton->node().SetActive(false);
  // `darkened_` is cleared only when the animation is asked for. A close without it leaves the
  // flag true, so a later call can still lighten the panel.
  if (playTransparentBack && std::exchange(darkened_, false)) PanelAnimator->Play("HidePopupPanel");
}

void PopupManager::OnPopupHidden() {
  if (const Ref<FarmPopup> remaining = ActivePopup()) {
    CloseButton->node().At(remaining->CloseButtonPlace);
    return;
  }
  PutAwayFrame(true, true);
  BackCollider->SetActive(false);
  BlackPopupPanel->SetActive(false);
  UIManager::Instance()->Accounting->ShowAccountingAddButton();
}

void PopupManager::SetElementPopupsImage(BoosterBonusType type) {
  for (const PopupType popupType : {PopupType::PreElement, PopupType::ExtendElement, PopupType::PostElement}) {
    // A type with no registered popup is skipped, but for a registered one `at` throws if
    // ResourceList has no entry for `type`.
    if (const Ref<FarmPopup> popup = Find(popupType)) popup->SetImageOnPopup(ResourceList.at(static_cast<int>(type)));
  }
}

void PopupManager::AddPopup(Ref<FarmPopup> popup) {
  // Registering a popup again keeps its first position, and with it its turn in ActivePopup.
  if (std::ranges::find(Popups, popup) == Popups.end()) Popups.push_back(popup);
}

Ref<FarmPopup> PopupManager::ActivePopup() {
  const auto found = std::ranges::find_if(Popups, IsActive);
  return found != Popups.end() ? *found : nullptr;
}

Ref<FarmPopup> PopupManager::ClosablePopup() {
  const Ref<FarmPopup> popup = ActivePopup();
  return popup && !popup->IsHiding() ? popup : nullptr;
}

Ref<FarmPopup> PopupManager::Find(PopupType type) {
  const auto found = std::ranges::find_if(Popups, [=](const auto& popup) { return popup && popup->PopupType == type; });
  return found != Popups.end() ? *found : nullptr;
}

bool PopupManager::IsShown(PopupType type) { return IsActive(Find(type)); }
bool PopupManager::PopupIsShown() { return std::ranges::any_of(Popups, IsActive); }
int PopupManager::ActiveCount() { return static_cast<int>(std::ranges::count_if(Popups, IsActive)); }
bool PopupManager::DailyDoubleShown() { return IsShown(PopupType::PrePause); }
bool PopupManager::PuzzleShown() { return IsShown(PopupType::PuzzlePopup); }

// Null when no such popup is registered, or when the one found is of another class.
Ref<ludrel::QuestsPopup> PopupManager::QuestPopupInstance() {
  return dynamic_cast<ludrel::QuestsPopup*>(Find(PopupType::QuestsPopup).get());
}

}  // namespace ludrel
