// The gift popup as a whole: its tabs, its lock, and the poll for new gifts.
#include "services/social/gift_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "services/social/facebook_util.h"
#include "services/social/gift_item.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kPollSeconds = 60;
/// How long an answer is given to arrive before the display is refreshed.
constexpr float kFetchSeconds = 2;

void SwitchPanel(Animator& from, Animator& to, std::string_view state) {
  SFX::TapButton();
  from.node().SetActive(false);
  // A fade that is still running is stopped first, or two of them would set the alpha of the same
  // panel.
  Tween::Kill(to.node());
  Tween::On(to.node().SetActive(true).SetAlpha(0)).Fade(1, 0.5f);
  to.PlayFromStart(state);
}

}  // namespace

void GiftManager::OnCreate() { SetInstance(this); }

void GiftManager::Start() { StartRoutine(Poll()); }

// Each round has two steps: the gifts are asked for when less than two seconds remain, and the
// display is refreshed when the time is up. The countdown starts at two seconds, so the first
// request goes out almost at once; later ones follow about 58 seconds after a refresh.
Routine GiftManager::Poll() {
  float countdown = kFetchSeconds;
  bool fetched = false;
  while (true) {
    co_await EndOfFrame();
    countdown -= Time::Delta();
    if (countdown < 0) {
      countdown = kPollSeconds;
      fetched = false;
      // The countdown has been reset by now, so a logged-out player is simply looked at again in
      // the next round.
      if (!FacebookUtil::IsLogged()) continue;
      UpdateGiftStatus(false);
      UIManager::Instance()->UpdateGifts();
    } else if (countdown < kFetchSeconds && !fetched && FacebookUtil::IsLogged()) {
      fetched = true;
      FacebookUtil::Instance()->GetGifts();
    }
  }
}

GiftItem& GiftManager::AddRow(const std::string& prefab, Node& scroller) {
  return *Templates::Instantiate(Format("Prefabs/{0}/{1}", QualityManager::Quality(), prefab), scroller)
              ->Get<GiftItem>();
}

// The last call depends on what comes before it. UpdateGiftStatus returns early while the inbox is
// hidden, and it plays the "no gifts" animation only if the indicator is off.
void GiftManager::Show() {
  InitInbox();
  NoGiftsIndicator->SetActive(false);
  InitSend();
  NoFriendsButton->SetActive(FacebookUtil::Instance()->Friends.empty());
  SendPanel->node().SetActive(false);
  ReceivePanel->node().SetActive(true);
  UpdateGiftStatus(true);
}

void GiftManager::ShowInbox() {
  NoGiftsIndicator->SetActive(false);
  SwitchPanel(*SendPanel, *ReceivePanel, "GiftInbox_Show");
  UpdateGiftStatus(true);
}

void GiftManager::ShowSend() {
  SwitchPanel(*ReceivePanel, *SendPanel, "GiftSend_Show");
  UpdateSendAllButtonStatus();
}

void GiftManager::InviteFriends() {
  if (FacebookUtil::RequireConnection()) FacebookUtil::Invite();
}

// The alert on the friends button is updated even while the popup is closed; the rest needs a
// visible inbox. The poll passes false, so a background refresh neither plays the animation nor
// locks the buttons.
void GiftManager::UpdateGiftStatus(bool showAnimation) {
  const bool waiting = !PlayerData::Instance()->ReceivedGifts.empty();
  FBFriendButtonAllert->SetActive(waiting && GameManager::Mode != FarmMode::AddFriendFarmers);
  // Out of sight there is nothing to announce, and the lock would fall on the close button of some other popup.
  if (!ReceivePanel || !ReceivePanel->node().ActiveInHierarchy()) return;

  AddMissingInboxRows();
  const bool empty = ReceiveItems.empty();
  NoGiftsButton->SetActive(empty);
  AllGiftReceiveButton->node().SetActive(!empty);
  if (!empty) {
    NoGiftsIndicator->SetActive(false);
  } else if (showAnimation && !NoGiftsIndicator->ActiveSelf()) {
    NoGiftsIndicator->SetActive(true).SetAlpha(0);
    // The lock lasts for the animation, and EnableButton is the action that runs at its end.
    DisableButton();
    StartRoutine(
        InvokeAfterAnimCoroutine(ReceivePanel, "GiftInbox_ShowNoGifts", {this, &GiftManager::EnableButton}, 0));
  }
}

void GiftManager::EnableButton() {
  // While an opened gift is still playing out, this keeps the buttons locked instead of freeing
  // them. An empty inbox has no such row, so it unlocks.
  SetButtonsInteractable(std::ranges::none_of(ReceiveItems, [](const Ref<GiftItem>& row) { return row->Opened; }));
}

// The two close buttons belong to the PopupManager and serve other popups too, so every lock here
// needs an unlock later.
void GiftManager::SetButtonsInteractable(bool interactable) {
  const PopupManager& popups = *PopupManager::Instance();
  for (const Ref<Button>& button :
       {InboxButton, SendButton, AllGiftReceiveButton, popups.CloseButtonOnBlackPanel, popups.CloseButton}) {
    button->interactable = interactable;
  }
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine GiftManager::InvokeAfterAnimCoroutine(Ref<Animator> animator, std::string state, Action action, float delay) {
  co_await Seconds(delay);
  if (animator && !state.empty()) animator->PlayFromStart(state);
  // The length is read a frame after the state was started, so that it can be the new state's.
  // Without an animator the wait is zero and the action still runs, which matters when it is the
  // one that unlocks the buttons.
  co_await EndOfFrame();
  co_await Seconds(animator ? animator->CurrentLength() : 0);
  action();
}

}  // namespace ludrel
