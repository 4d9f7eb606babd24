// The inbox: its rows, and what opening a gift pays.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/shop/special_offers_manager.h"
#include "services/social/facebook_util.h"
#include "services/social/gift_item.h"
#include "services/social/gift_manager.h"
#include "services/social/social_answers.h"
#include "shell/sfx.h"

namespace ludrel {
namespace {

constexpr float kOpeningSeconds = 1.1f;

void AddUnits(const Bonus& bonus) {
  if (bonus.IsGlobal()) return LogLine(bonus.GetBonusString());
  // A positive area picks the plot by area, anything else by type, so a bonus that names both goes
  // to the area.
  IncomeMaker* plot =
      bonus.ForArea > 0 ? GameManager::GetIncomeMaker(bonus.ForArea) : GameManager::GetIncomeMaker(bonus.ForType);
  // The cast drops the fraction, so a value of 2.9 adds 2 units.
  if (plot) plot->AddUnits(static_cast<int>(bonus.Value));
}

/// In the same frame as the payment, so that no save can hold both the reward and the gift.
void Consume(const std::string& requestId) {
  PlayerData& player = *PlayerData::Instance();
  player.ReceivedGifts.erase(requestId);
  // The initial gift just sets a flag. Any other id waits in the pending list until FinishOpening
  // looks it up there and calls ClearGift.
  if (requestId == kInitialGift) {
    player.ReceivedInitialGift = true;
  } else {
    player.PendingGiftIds.push_back(requestId);
  }
}

}  // namespace

void GiftManager::InitInbox() {
  // The exchange empties the list before the old rows go, so AddMissingInboxRows matches none of
  // them and builds a fresh row for each unopened gift.
  for (const Ref<GiftItem>& row : std::exchange(ReceiveItems, {})) Destroy(row->node().SetActive(false));
  AddMissingInboxRows();
}

void GiftManager::AddMissingInboxRows() {
  for (const auto& [requestId, sender] : PlayerData::Instance()->ReceivedGifts) {
    // Matching by request id lets this run again without doubling a row.
    if (std::ranges::count(ReceiveItems, requestId, [](const Ref<GiftItem>& row) { return row->RequestID; })) continue;
    ReceiveItems.emplace_back(AddRow("GiftRecieveItem", *ReceiveScroller))->InitReceiveItem(sender, requestId);
  }
}

void GiftManager::ReceiveItem(Ref<GiftItem> item) {
  if (item && !item->Opened) GainItem(*item);
}

void GiftManager::ReceiveAllItems() {
  // Walks a copy of the handles, so the loop stays valid if opening a row changes ReceiveItems.
  for (const Ref<GiftItem>& row : std::vector(ReceiveItems)) ReceiveItem(row);
}

void GiftManager::GainItem(GiftItem& item) {
  const Bonus* bonus = Bonus::GetRandomFacebookBonus();
  // Without a bonus to pay, the gift stays unopened and can be tried again.
  if (!bonus) return;
  // Set before the animation starts, as the row stays listed until FinishOpening and a second
  // press would otherwise pay it twice.
  item.Opened = true;
  Consume(item.RequestID);
  DisableButton();
  SFX::UpgradesShares();
  LudrelEvent::LogSimpleEvent(EventName::ReceivedGift);
  LogLine(Format("GiftManager. Type: {0}, Value: {1}", ToString(bonus->Type), bonus->Value));
  Grant(*bonus, item);

  item.giftOpenText->SetEnabled(false);
  item.GiftItemAnimator->SetBool("isReceive", true);
  // The id is copied because the row may be gone when the animation ends; FinishOpening can then
  // still clear the gift.
  const auto finish = [this, row = Ref<GiftItem>(item), id = item.RequestID] { FinishOpening(row, id); };
  StartRoutine(InvokeAfterAnimCoroutine(item.GiftItemAnimator, "", {this, finish}, kOpeningSeconds));
}

void GiftManager::Grant(const Bonus& bonus, GiftItem& item) const {
  PlayerData& player = *PlayerData::Instance();
  const auto flyTo = [&item](const Ref<Node>& target, const Sprite& icon = {}) {
    item.targetObject = target;
    // Without an icon the row borrows the target's picture, so such a target needs an Image.
    item.GiftItemImage->sprite = icon ? icon : target->Get<Image>()->sprite;
  };
  item.GiftItemValueText->SetText("+" + GeneralNumber(bonus.Value));
  switch (bonus.Type) {
    case BonusType::AddUnits:
      AddUnits(bonus);
      return flyTo(addUnitsObj);
    case BonusType::SkipTime:
      GameManager::Instance()->SkipTime(bonus.Value, true, false);
      return flyTo(skipTimeObj, SpecialOffersManager::Skip4());
    case BonusType::NewCard:
      GameManager::Instance()->GenerateNewCard();
      return flyTo(newCardObj);
    case BonusType::CollectShares:
      GameManager::GainShares(GameManager::CalculateCurrentShares(), true);
      item.GiftItemValueText->SetText("+" + RollingNumber(bonus.Value).ToString());
      return flyTo(addSharesObj);
    case BonusType::AddDrawings:
      player.DrawingsCount += bonus.Value;
      MainMenuManager::Instance()->UpdateCardMenu();
      return flyTo(addDrawingsObj, SpecialOffersManager::Drawing());
    case BonusType::AddBucks:
      GameManager::GainBucks(bonus.Value, true);
      return flyTo(addBucksObj, SpecialOffersManager::Bucks());
    case BonusType::MultiplyShares:
      // Adds the difference to the balance: 100 shares with a value of 3 gain 200 and end at 300,
      // shown as "x3". A value below 1 gains nothing.
      GameManager::GainShares(player.GetMoney(GameCurrency::Shares) * std::max(bonus.Value - 1, 0.f), true);
      item.GiftItemValueText->SetText("x" + GeneralNumber(bonus.Value));
      return flyTo(multiplySharesObj, SpecialOffersManager::Stock());
    default:
      return;
  }
}

void GiftManager::FinishOpening(Ref<GiftItem> item, const std::string& requestId) {
  // Consume does not put the initial gift in the pending list, so the network is not asked about
  // it.
  if (std::ranges::count(PlayerData::Instance()->PendingGiftIds, requestId) > 0) {
    FacebookUtil::Instance()->ClearGift(requestId);
  }
  std::erase(ReceiveItems, item);
  if (item) Destroy(item->node());
  EnableButton();
  UpdateGiftStatus(true);
}

}  // namespace ludrel
