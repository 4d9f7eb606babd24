#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace ludrel {

struct FacebookFriend;

enum class GiftItemType { Send, Receive };

/// One row of the gift popup: a gift to open, or a friend to send one to.
class GiftItem : public Component {
 public:
  GiftItemType Type = GiftItemType::Send;
  /// A send row plays "GiftItemSend"; an inbox row opens on "isReceive".
  Ref<Animator> GiftItemAnimator;
  Ref<Text> Name;
  Ref<Image> ProfilePic;

  // An inbox row's reward, which its animation brings out of the box.
  Ref<Image> GiftItemImage;
  Ref<Text> GiftItemValueText;
  Ref<Text> giftOpenText;
  Ref<Node> targetObject;

  // A send row's button and its cooldown.
  Ref<Button> SendButton;
  Ref<Node> SendButtonInactive;
  Ref<Text> cooldownSendGiftText;

  /// The friend, or the gift's sender.
  std::string FacebookUserID;
  std::string RequestID;
  /// The row's "now", on the device's local clock.
  DateTime TimeLeft = DateTime::Now();
  /// The gift has been paid, and the row is only playing itself out.
  bool Opened = false;

  void InitReceiveItem(const std::string& facebookId, const std::string& requestId);
  void InitSendItem(const FacebookFriend& fnd);
  void OnClick();

  /// The end of the friend's cooldown; the first date when there is none.
  DateTime CooldownSendGiftCounter() const;
  bool IsSendItemInit() const;
  bool IsGiftSent() const;
  std::string CooldownTimer() const;
  /// Shows the cooldown, or has the row replaced when it is over.
  void UpdateSendItem();

  /// The end of the opening: the reward flies to the HUD and the row shrinks away.
  void GiftSpriteChangerEvent();

 private:
  void OnEnable() override;
  void Update() override;
  void ShowFriend(const FacebookFriend& fnd);
  Routine Shrink();

  bool justShown_ = false;
};

}  // namespace ludrel
