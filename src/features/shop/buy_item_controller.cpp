/*
 * Shows a Bonus in a shop slot and carries a tap through to the purchase. Init stores the item,
 * and the Show methods and UpdateLockedStatus then read it from Item. Buy takes one of three
 * paths: the store for real money, a confirmation popup that leads to BuyAfterHoldOn, or an
 * immediate purchase followed by an animation and FinishPurchase. Slots share two static members,
 * the Controllers list that refills search and the sprite cache.
 */
#include "features/shop/buy_item_controller.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/shop/shop_manager.h"
#include "services/ludrel_iap.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kCardScale = 1.4f;
constexpr float kCardRotation = -45;

/// Shows or hides a view that a slot may do without.
void SetShown(const Ref<Component>& view, bool shown) {
  if (view) view->node().SetActive(shown);
}

Tween& Pop(Node& slot) { return Tween::On(slot).Scale(1.05f, 0.05f).Scale(1, 0.05f); }

}  // namespace

void BuyItemController::OnCreate() {
  // The list is static, so entries can outlast their slots. Refills dereference each entry, so one
  // dead reference empties the list before this slot registers.
  if (std::ranges::any_of(Controllers, [](const auto& slot) { return !slot; })) Controllers.clear();
  Controllers.push_back(this);
  for (const auto& text : {Description, AdditionalDescription, IconDescription, FullPrice}) {
    if (text) text->font = TF::GetLudrelFont();
  }
}

GameCurrency BuyItemController::OwnCurrency() const {
  // A slot for shares and bucks, in that order, has bucks as its own currency when Number is 2.
  // With several currencies Number must lie between 1 and their count, or at() throws;
  // RefreshSingleCurrency asks this of each registered slot.
  return ProcessedCurrencies.at(ProcessedCurrencies.size() == 1 ? 0 : Number - 1);
}

void BuyItemController::Init(Bonus* item) {
  node().SetActive(true).SetName("Slot." + item->id);
  // The price is updated before the item is shown, as ShowPrice prints it and the lock test
  // follows.
  item->UpdatePrice();
  Item = item;

  ShowPrice();
  ShowCaption();
  ShowPicture();
  Description->SetText(TF::GetShopItemDescription(*item));
  SetShown(AdditionalDescription, false);
  SetShown(AdditionalDescriptionBack, false);
  if (OpenObjectParent) OpenObjectParent->SetActive(false);

  for (const auto& locker : LockerObjects) {
    Image* image = locker ? locker->Get<Image>() : nullptr;
    // Only the tint changes; each locker image keeps its own alpha.
    if (image) image->color = ShopManager::Instance()->LockColor.WithAlpha(image->color.a);
  }
  UpdateLockedStatus();
}

void BuyItemController::ShowPrice() {
  const bool from_store = Item->Currency == GameCurrency::RealMoney;
  SetShown(CoinIcon, Item->Currency == GameCurrency::Coins);
  SetShown(SharesIcon, Item->Currency == GameCurrency::Shares);
  SetShown(BucksIcon, Item->Currency == GameCurrency::Bucks);
  // The two price texts exclude each other: a store price is a ready text, an in-game price a
  // number. SetShown accepts a missing view, but the text written below must exist.
  SetShown(ShortPrice, !from_store);
  SetShown(FullPrice, from_store);
  if (from_store) {
    FullPrice->SetText(TF::GetStorePrice(*Item));
  } else {
    ShortPrice->SetText(Item->Price.ToString());
  }
}

void BuyItemController::ShowCaption() {
  const bool pack = Item->Currency == GameCurrency::RealMoney && Item->Type == BonusType::AddBucks;
  const bool units = Item->Currency == GameCurrency::Shares && Item->Type == BonusType::AddUnits;
  // The currencies differ, so at most one of the two cases holds. A units item with Value 50 reads
  // "+50".
  SetShown(IconDescription, pack || units);
  if (pack) IconDescription->SetText(Format(TF::Get("IapItem.AmountOfBucks.Text"), Item->Value));
  if (units) IconDescription->SetText(Format("+{0}", Item->Value));
}

void BuyItemController::ShowPicture() {
  // An upgrade for one plant shows that plant's card, with its own picture as a label.
  const bool card =
      Item->Type == BonusType::AutoProgress || (Item->Type == BonusType::MultiplyIncome && Item->ForArea != 0);
  // Slots are reused, so an ordinary item must undo the scale and rotation that a card left
  // behind.
  Icon->node().SetScale(card ? kCardScale : 1).SetRotation(card ? kCardRotation : 0);
  Icon->preserveAspect = true;
  SetShown(LabelLine, card);

  const std::string name = ShopManager::GetBonusSpriteName(*Item);
  if (card) {
    // If there is no card sprite, the icon keeps its former picture.
    if (Sprite plant = QualityManager::GetCard(DbManager::GetTopUnlockedIncomeMaker(Item->ForArea)))
      Icon->sprite = plant;
    LabelLine->sprite = CachedIcon(name);
  } else if (!name.empty()) {
    Icon->sprite = CachedIcon(name);
  }
}

// The cache is static, so a sprite found for one slot serves the others too.
Sprite BuyItemController::CachedIcon(const std::string& name) {
  // A miss is not remembered: the bundle may still be loading.
  Sprite& icon = spriteCache[name];
  if (!icon) icon = QualityManager::GetShopItem(name);
  return icon;
}

void BuyItemController::UpdateLockedStatus() {
  // A slot that has never been filled has no item to test.
  if (!Item) return;
  // An item for bucks is never locked: a tap on it leads to the store.
  const bool locked = Item->Currency != GameCurrency::Bucks && !Item->CanBeBought();
  for (const auto& locker : LockerObjects) {
    if (locker) locker->SetActive(locked);
  }
}

void BuyItemController::Buy() {
  if (!Item) return;
  if (Item->Currency == GameCurrency::RealMoney) {
    SFX::TapButton();
    if (UIManager::Instance()) UIManager::Instance()->StartLoading(false);
    // The store is called only when the pop animation has ended, while the loading screen is
    // already up.
    Pop(node()).Call({this, &BuyItemController::BuyIAP});
  } else if (Item->HoldOn()) {
    // Nothing is bought yet. The popup receives this slot, so that the purchase can go on through
    // BuyAfterHoldOn.
    PopupManager::Instance()->ShowPopup(PopupType::HoldOnPrice, true, true, {Ref<BuyItemController>(this)});
  } else {
    // Read now because FinishPurchase runs after the animation, and a refill may have put another
    // item in the slot by then.
    const bool refill_group = Item->Currency != GameCurrency::Bucks;
    // A refused purchase leaves here before input is disabled, so nothing has to be undone.
    if (!BuyIntraGame()) return;
    UIManager::DisableInput();
    // Ends a running animation first, so that two pops do not change the scale at once.
    Tween::Complete(node());
    Pop(node()).Call({this, [this, refill_group] { FinishPurchase(refill_group); }});
  }
}

void BuyItemController::FinishPurchase(bool refillGroup) {
  if (refillGroup) RefillOwnGroup();
  UIManager::Instance()->MainMenu->RefreshAll(true);
  // Input stays off until this delayed step. It captures nothing and runs through GameManager, so
  // it does not depend on the slot.
  const auto save_and_unlock = [] {
    PlayerData::Save();
    UIManager::EnableInput();
  };
  GameManager::Instance()->InvokeWithDelay(save_and_unlock, GameManager::wait01Second);
}

// HoldOn is not asked again, so a confirmed purchase cannot reopen the popup.
void BuyItemController::BuyAfterHoldOn() {
  if (Item && Item->Currency == GameCurrency::RealMoney) {
    BuyIAP();
  } else if (BuyIntraGame()) {
    RefillOwnGroup();
  }
}

bool BuyItemController::BuyIntraGame() { return GainItem(Item); }

void BuyItemController::BuyIAP() { LudrelIAP::Instance()->BuyProduct(Item); }

void BuyItemController::RefillOwnGroup() {
  // An empty list means no restriction. A coins slot that filters AddUnits refills the coins slots
  // with that same filter; with neither flag set, the ordinary slots of the currency are all
  // refilled.
  RefreshSingleCurrency(OwnCurrency(), FilterBonus ? Types{FilterBonusType} : Types{},
                        ExcludeBonus ? Types{ExcludeBonusType} : Types{}, true);
}

}  // namespace ludrel
