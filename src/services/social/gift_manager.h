#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

class Bonus;
class GiftItem;

/// The gift popup's inbox and send list, and the poll for new gifts. It also holds the places on the HUD to which every
/// reward's icon flies. It lives in the main scene, so that its routines go on when the popup closes.
class GiftManager : public Component, public Singleton<GiftManager> {
 public:
  Ref<Node> addUnitsObj;
  Ref<Node> skipTimeObj;
  Ref<Node> newCardObj;
  Ref<Node> addSharesObj;
  Ref<Node> addDrawingsObj;
  Ref<Node> addBucksObj;
  Ref<Node> multiplySharesObj;
  Ref<Node> addEcoObj;
  Ref<Node> addCoinsObj;
  /// The alert mark on the HUD's friends button.
  Ref<Node> FBFriendButtonAllert;

  // The popup's parts, which arrive with the popups scene.
  Ref<Animator> ReceivePanel;  ///< Plays "GiftInbox_Show" and "GiftInbox_ShowNoGifts".
  Ref<Animator> SendPanel;     ///< Plays "GiftSend_Show".
  Ref<Node> ReceiveScroller, SendScroller;
  Ref<Button> InboxButton, SendButton;
  Ref<Button> AllGiftReceiveButton;
  Ref<Button> AllGiftItemSendButton;  ///< Its animator plays "GiftItemSendAll".
  Ref<Node> NoGiftsIndicator, NoGiftsButton, NoFriendsButton;
  Ref<Node> AllGiftsIcon;

  std::vector<Ref<GiftItem>> SendItems, ReceiveItems;

  // The popup as a whole (gift_manager.cpp).

  void OnCreate() override;
  void Start() override;
  void Show();
  void ShowInbox();
  void ShowSend();
  void InviteFriends();
  /// Brings the inbox and the HUD's alert mark up to date. Only with `showAnimation` is an empty inbox announced.
  void UpdateGiftStatus(bool showAnimation);

  // Opening (gift_manager_inbox.cpp).

  void InitInbox();
  /// Pays the gift, unless its row has been opened already.
  void ReceiveItem(Ref<GiftItem> item);
  void ReceiveAllItems();

  // Sending (gift_manager_send.cpp).

  /// Gives each friend a row, and drops those of former friends.
  void InitSend();
  void UpdateSendAllButtonStatus();
  void SendItem(GiftItem& item);
  void SendAllItems();
  void RemoveItemAfterCD(GiftItem& item);

 private:
  static GiftItem& AddRow(const std::string& prefab, Node& scroller);
  Routine Poll();
  void DisableButton() { SetButtonsInteractable(false); }
  void EnableButton();
  void SetButtonsInteractable(bool interactable);
  /// After `delay`, plays the state (or leaves the current one, given none), waits its length and runs `action`.
  Routine InvokeAfterAnimCoroutine(Ref<Animator> animator, std::string state, Action action, float delay);

  void AddMissingInboxRows();
  void GainItem(GiftItem& item);
  /// Applies the gift's reward, and tells its row what to show and where to send it.
  void Grant(const Bonus& bonus, GiftItem& item) const;
  void FinishOpening(Ref<GiftItem> item, const std::string& requestId);

  /// Asks for the player's consent. Then the friends' cooldowns start and `sent` runs.
  void Send(std::vector<std::string> ids, Action sent);
  void InitCooldown(const std::string& friendId);
  Ref<GiftItem> FindSendRow(const std::string& friendId) const;
};

}  // namespace ludrel
