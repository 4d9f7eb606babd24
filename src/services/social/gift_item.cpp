/*
 * Fills and drives one row of the gift popup. An Init call sets the ids, name and picture, clicks
 * are passed to the GiftManager, and Update moves the row's clock on once a second. A send row
 * compares that clock with the end of the friend's cooldown in PlayerData. Until then its button
 * is off and a countdown shows; afterwards the manager is asked to replace the row.
 */
#include "services/social/gift_item.h"

#include <utility>

#include "core/player_data.h"
#include "engine/base/time_span.h"
#include "engine/engine.h"
#include "features/aircraft/plane_bonus_sprite_controller.h"
#include "services/social/facebook_util.h"
#include "services/social/gift_manager.h"
#include "services/social/social_answers.h"
#include "shell/sfx.h"
#include "shell/tf.h"

namespace ludrel {

void GiftItem::InitReceiveItem(const std::string& facebookId, const std::string& requestId) {
  FacebookUserID = facebookId;
  RequestID = requestId;
  node().SetName("Gift." + requestId);
  // For a sender who is neither a friend nor the initial gift, the row keeps the name and picture
  // it already has.
  if (const FacebookFriend* sender = FindFriend(FacebookUtil::Instance()->Friends, facebookId)) {
    ShowFriend(*sender);
  } else if (facebookId == kInitialGift) {
    Name->SetText(TF::Get("Gifts.Worker"));
  }
}

void GiftItem::InitSendItem(const FacebookFriend& fnd) {
  FacebookUserID = fnd.FacebookID;
  node().SetName("Friend." + fnd.FacebookID);
  ShowFriend(fnd);
}

void GiftItem::ShowFriend(const FacebookFriend& fnd) {
  if (!fnd.Name.empty()) Name->SetText(fnd.Name);
  ProfilePic->sprite = fnd.Avatar();
}

void GiftItem::OnClick() {
  if (Type == GiftItemType::Send) return GiftManager::Instance()->SendItem(*this);
  if (!Opened) SFX::OpenGift();
  GiftManager::Instance()->ReceiveItem(this);
}

// The default date lies before any present time, so IsGiftSent is false for a row without a
// cooldown. The check also ensures that at() finds its key.
DateTime GiftItem::CooldownSendGiftCounter() const {
  return IsSendItemInit() ? PlayerData::Instance()->SendGiftCounters.at(FacebookUserID) : DateTime();
}

bool GiftItem::IsSendItemInit() const {
  return Type == GiftItemType::Send && PlayerData::Instance()->SendGiftCounters.contains(FacebookUserID);
}

bool GiftItem::IsGiftSent() const { return CooldownSendGiftCounter() > TimeLeft; }

std::string GiftItem::CooldownTimer() const {
  // A tick short, so that a whole day reads 23:59:59 and not 0:00:00.
  const TimeSpan left = CooldownSendGiftCounter() - TimeLeft - TimeSpan{1};
  return Format(TF::Get("Timers.HMS"), left.Hours(), left.Minutes(), left.Seconds());
}

void GiftItem::UpdateSendItem() {
  if (!IsSendItemInit()) return;
  if (!IsGiftSent()) return GiftManager::Instance()->RemoveItemAfterCD(*this);
  SendButton->interactable = false;
  SendButtonInactive->SetActive(true);
  cooldownSendGiftText->SetText(CooldownTimer());
}

void GiftItem::OnEnable() {
  TimeLeft = DateTime::Now();
  justShown_ = true;
}

void GiftItem::Update() {
  const DateTime now = DateTime::Now();
  // Compares whole seconds, not elapsed time: 0.9 and 1.0 count as different, 1.0 and 1.9 as the
  // same.
  const bool sameSecond = now.ticks / DateTime::kTicksPerSecond == TimeLeft.ticks / DateTime::kTicksPerSecond;
  // OnEnable has just set the clock to now, so without the flag a row could show old text for up
  // to a second.
  if (!std::exchange(justShown_, false) && sameSecond) return;
  TimeLeft = now;
  UpdateSendItem();
}

void GiftItem::GiftSpriteChangerEvent() {
  if (targetObject) FlyRewardIcon(GiftItemImage->sprite, GiftItemImage->node(), targetObject);
  StartRoutine(Shrink());
}

Routine GiftItem::Shrink() {
  // The step doubles every frame, so a row at scale 1 is gone after nine: 0.002 + 0.004 + ... +
  // 0.512 = 1.022. The clamp to 0 ends the loop.
  for (float step = 0.002f; node().Scale().x > 0; step *= 2) {
    node().SetScale(std::max(node().Scale().x - step, 0.f));
    co_await EndOfFrame();
  }
}

}  // namespace ludrel
