// The send list: a row for each friend, who can be sent one gift a day.
#include <algorithm>

#include "core/player_data.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "platform/social.h"
#include "services/social/facebook_util.h"
#include "services/social/gift_item.h"
#include "services/social/gift_manager.h"

namespace ludrel {
namespace {

/// Lets the network's dialog get out of the way.
constexpr float kSendDelay = 0.5f;

bool IsFree(const Ref<GiftItem>& row) { return !row->IsGiftSent(); }

}  // namespace

Ref<GiftItem> GiftManager::FindSendRow(const std::string& friendId) const {
  const auto found = std::ranges::find(SendItems, friendId, [](const auto& row) { return row->FacebookUserID; });
  return found != SendItems.end() ? *found : nullptr;
}

void GiftManager::InitSend() {
  const std::vector<FacebookFriend>& friends = FacebookUtil::Instance()->Friends;
  // Rows of present friends are kept and refreshed below, so running this again adds no
  // duplicates.
  std::erase_if(SendItems, [&friends](const Ref<GiftItem>& row) {
    const bool former = !FindFriend(friends, row->FacebookUserID);
    if (former) Destroy(row->node());
    return former;
  });
  for (const FacebookFriend& fnd : friends) {
    Ref<GiftItem> row = FindSendRow(fnd.FacebookID);
    if (!row) row = SendItems.emplace_back(AddRow("GiftSendItem", *SendScroller));
    row->InitSendItem(fnd);
  }
  UpdateSendAllButtonStatus();
  Log("SendItemsCount: {}", SendItems.size());
}

void GiftManager::UpdateSendAllButtonStatus() {
  const bool someoneIsFree = std::ranges::any_of(SendItems, IsFree);
  AllGiftItemSendButton->interactable = someoneIsFree;
  AllGiftsIcon->SetActive(someoneIsFree);
}

void GiftManager::SendItem(GiftItem& item) {
  if (!FacebookUtil::RequireConnection()) return;
  // Runs once the dialog has been answered, so it holds the animator's handle and not the
  // reference to the item, which may be gone by then.
  const auto sent = [this, animator = item.GiftItemAnimator] {
    Log("SendItemsBeforOne: {}", SendItems.size());
    UpdateSendAllButtonStatus();
    StartRoutine(InvokeAfterAnimCoroutine(animator, "", {this, &GiftManager::EnableButton}, kSendDelay));
    Log("SendItemsAfterOne: {}", SendItems.size());
  };
  Send({item.FacebookUserID}, {this, sent});
}

void GiftManager::SendAllItems() {
  if (!FacebookUtil::RequireConnection()) return;
  std::vector<std::string> ids;
  for (const Ref<GiftItem>& row : SendItems) {
    // Rows whose gift is already sent are left out: of five rows with two sent, one request goes
    // to three ids.
    if (IsFree(row)) ids.push_back(row->FacebookUserID);
  }
  if (ids.empty()) return;

  const auto unlock = [this] {
    EnableButton();
    UpdateSendAllButtonStatus();
    Log("SendItemsCountAfterAllSend: {}", SendItems.size());
  };
  const auto sent = [this, unlock] {
    Log("SendItemsCountBeforAllSend: {}", SendItems.size());
    Animator* animator = AllGiftItemSendButton->node().Get<Animator>();
    StartRoutine(InvokeAfterAnimCoroutine(animator, "GiftItemSendAll", {this, unlock}, kSendDelay));
  };
  Send(std::move(ids), {this, sent});
}

void GiftManager::Send(std::vector<std::string> ids, Action sent) {
  // The ids are captured by value because the answer can come after this method has returned.
  const auto answered = [this, ids, sent](const SocialAnswer& answer) {
    // A refusal changes nothing: no cooldown starts, and the buttons have not been disabled yet.
    if (!answer.Ok()) return;
    // Both callers pass an action that enables the buttons again after an animation; a new caller
    // must do so too.
    DisableButton();
    // The cooldowns start before the action runs, because its check for free friends counts on
    // them.
    for (const std::string& id : ids) InitCooldown(id);
    sent();
  };
  FacebookUtil::SendGift(ids, {this, answered}, "Surprise Gift", "Surprise Gift!");
}

void GiftManager::InitCooldown(const std::string& friendId) {
  const DateTime now = DateTime::Now();
  // Stores the moment at which the cooldown ends, and does so before the row is looked up, so that
  // it also holds for a friend without a row.
  PlayerData::Instance()->SendGiftCounters[friendId] = now.AddSeconds(FarmSettings::SendGiftCooldown);
  const Ref<GiftItem> row = FindSendRow(friendId);
  if (!row) return;
  StartRoutine(InvokeAfterAnimCoroutine(row->GiftItemAnimator, "GiftItemSend", {}, kSendDelay));
  row->TimeLeft = now;
  row->UpdateSendItem();
}

void GiftManager::RemoveItemAfterCD(GiftItem& item) {
  // The counter goes first, then the row. InitSend finds the friend without a row and appends a
  // new one, or none when the friend has left the list.
  PlayerData::Instance()->SendGiftCounters.erase(item.FacebookUserID);
  std::erase(SendItems, &item);
  Destroy(item.node());
  InitSend();
}

}  // namespace ludrel
