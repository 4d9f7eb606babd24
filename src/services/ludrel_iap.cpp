/*
 * Sells the real-money packs and bundles through the host's store and grants what was bought.
 * BuyProduct records the awaited product id and starts the purchase; the store answers through
 * ProcessPurchase or OnPurchaseFailed, and EndPurchase closes the attempt. Goods that cannot be
 * granted at once wait in gainPendingList until GainItemsFromPendingList is called at a suitable
 * moment. A transaction is acknowledged only after the player's data has been saved, except for an
 * unknown product, which is acknowledged at once.
 */
#include "services/ludrel_iap.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/special_offers_manager.h"
#include "services/analytics/ludrel_event.h"
#include "services/connection_util.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kSaveRetrySeconds = 5;

Bonus* FindIn(const Bonus::List& list, const std::string& id) {
  const auto found = std::ranges::find(list, id, &Bonus::id);
  return found != list.end() ? *found : nullptr;
}

Bonus* FindEntry(const std::string& id) {
  Bonus* pack = FindIn(Bonus::IAPItems, id);
  return pack ? pack : FindIn(Bonus::Bundles, id);
}

// Packs are reported by their value instead of their store id, so one whose Value prints as 500
// becomes cash_500. Bundles and unknown ids keep their id.
std::string AnalyticsId(const std::string& id) {
  const Bonus* pack = FindIn(Bonus::IAPItems, id);
  return pack ? fmt::format("cash_{}", pack->Value) : id;
}

// The price is rounded to whole cents: 4.989999 becomes 499 after scaling and rounding, then 4.99.
ProductDefinition Define(const Bonus& item) {
  return {item.id, item.IsExclusive ? ProductType::NonConsumable : ProductType::Consumable,
          item.IsBundle() ? TF::Get(item.NameLocTerm()) : Format(TF::Get("Sheet.Store.Pack"), item.Value),
          std::rint(item.Price.GetDoubleIfPossible() * 100) / 100};
}

/// Goods need a farm to act on, and a harvest would sweep them away.
bool CanGrantNow() {
  return GameManager::Instance() && !GameManager::Instance()->InitInProcess && GameManager::Mode != FarmMode::Harvest;
}

// With lastingOnly set, a bundle yields only its permanent parts, so its consumable goods are not
// handed out again on a restore. A single item is granted either way.
void GrantWithMembers(Bonus* item, bool lastingOnly) {
  if (!item->IsBundle() || !lastingOnly || item->IsPermanent()) BuyItemController::GainItem(item);
  for (Bonus* member : item->Bundle) {
    if (!lastingOnly || member->IsPermanent()) BuyItemController::GainItem(member);
  }
  if (item->IsBundle()) PlayerData::Instance()->GainPermanentBonusBundle(item);
}

void StopLoading() {
  if (UIManager::Instance()) UIManager::Instance()->StopLoading();
}

void ShowNotConnected() { PopupManager::Instance()->ShowPopup(PopupType::NotConnected, true, false); }

}  // namespace

void LudrelIAP::OnCreate() {
  // The earlier instance must go before SetInstance, after which Instance() would return this one.
  if (Instance()) Destroy(Instance()->node());
  SetInstance(this);
  std::vector<ProductDefinition> catalogue;
  for (const Bonus* pack : Bonus::IAPItems) catalogue.push_back(Define(*pack));
  for (const Bonus* bundle : Bonus::Bundles) catalogue.push_back(Define(*bundle));
  Host().store->Initialize(
      std::move(catalogue),
      {Action(this, &LudrelIAP::OnInitialized),
       [](const std::string& reason) { Log("OnInitializeFailed InitializationFailureReason:{}", reason); },
       Callback<const StoreProduct&>(this, &LudrelIAP::ProcessPurchase),
       Callback<const std::string&, const std::string&>(this, &LudrelIAP::OnPurchaseFailed)});
}

void LudrelIAP::OnInitialized() {
  Log("LudrelIAP OnInitialized: PASS");
  // Set before any purchase can look up a product, since GetProduct returns null until then.
  initialized = true;
  for (const StoreProduct& product : Host().store->Products()) {
    LogLine(Format("Product: {0} {1}, available: {2}, price: {3}", ProductTypeName(product.type), product.id,
                   product.available, product.price_text));
    if (!product.receipt.empty()) RestoreOwned(product);
  }
}

// Handles an owned product found at start-up. One the player's data does not know yet is queued
// once, with an empty transaction id that marks it as a restore. A known bundle has its permanent
// bonuses applied again, and a known permanent item leaves the list of packs on offer.
void LudrelIAP::RestoreOwned(const StoreProduct& product) {
  PlayerData& player = *PlayerData::Instance();
  Bonus* item = FindEntry(product.id);
  if (!item) return;
  if (!player.HasGainedBonus(item->id)) {
    if (std::ranges::count(gainPendingList, item, &Pending::item) == 0) gainPendingList.push_back({item, ""});
  } else if (item->IsBundle()) {
    player.GainPermanentBonusBundle(item);
  } else if (item->IsPermanent()) {
    std::erase(Bonus::IAPItems, item);
  }
}

// Returns null for a missing item, one not sold for real money, a store that is not ready or an id
// the store does not list. The result points into the store's own list, so use it at once instead
// of keeping it.
const StoreProduct* LudrelIAP::GetProduct(const Bonus* item) const {
  if (!item || item->Currency != GameCurrency::RealMoney || !initialized) return nullptr;
  const std::vector<StoreProduct>& products = Host().store->Products();
  const auto found = std::ranges::find(products, item->id, &StoreProduct::id);
  return found != products.end() ? &*found : nullptr;
}

void LudrelIAP::BuyProduct(const Bonus* item, Action callback) {
  if (!ConnectionUtil::ConnectedToInternet()) {
    StopLoading();  // A shop slot starts the spinner before it asks.
    if (!PopupManager::ActivePopup()) return ShowNotConnected();
    return PopupManager::Instance()->ClosePopup(ShowNotConnected, true, true);
  }
  if (!item) return;
  // The callback runs here as the attempt begins and a second time from EndPurchase. Being offline
  // or having no item returns earlier, without running it at all.
  callback();
  purchaseCallback = std::move(callback);
  if (!initialized) return FailPurchase(item->id, "IAP not initialized");
  const StoreProduct* product = GetProduct(item);
  if (!product || !product->available) {
    return FailPurchase(item->id, "Not purchasing product, either is not found or is not available for purchase");
  }
  Log("Purchasing product asychronously: '{}'. With storeController: {}", product->id, Host().store->Name());
  if (GameManager::Mode != FarmMode::GoogleActivity) GameManager::SetFarmModeToGoogleActivity();
  // Must be set before the store is asked, because ProcessPurchase compares the id to tell an
  // awaited purchase from one that arrives by itself.
  purchasingId = product->id;
  Host().store->Purchase(product->id);
}

void LudrelIAP::ProcessPurchase(const StoreProduct& product) {
  // Decided first, because EndPurchase clears purchasingId.
  const bool awaited = product.id == purchasingId;
  purchasedProduct = product;
  Log("Purchase success. Id: {}", product.id);
  StopLoading();
  LogIAP();
  Bonus* item = FindEntry(product.id);
  if (!item) {
    Log("Something strange was bought with ID: {}", product.id);
    Host().store->Acknowledge(product.transaction_id);
  } else if (!awaited || !CanGrantNow() || (item->IsBundle() && PlayerData::Instance()->HasGainedBonus(item->id))) {
    // A queued restore of the same item gives way to this real transaction, which grants the full
    // contents and not only the lasting ones. Entries with a transaction id stay, as each needs
    // its own acknowledgement.
    std::erase_if(gainPendingList, [item](const Pending& p) { return p.item == item && p.transactionId.empty(); });
    gainPendingList.push_back({item, product.transaction_id});
  } else {
    if (item->IsBundle()) {
      SpecialOffersManager::Instance()->Gain(item);
    } else {
      BuyItemController::GainItem(item);
    }
    StartRoutine(SaveAndAcknowledge(product.transaction_id));
  }
  if (awaited) EndPurchase();
}

// Retries the save every 5 seconds until it succeeds, so the store is not told that the purchase
// is finished while the goods are still unsaved. The id is taken by value because the routine can
// outlive the caller's string.
Routine LudrelIAP::SaveAndAcknowledge(std::string transactionId) {
  while (!PlayerData::Save()) co_await RealSeconds(kSaveRetrySeconds);
  Host().store->Acknowledge(transactionId);
}

void LudrelIAP::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  FailPurchase(productId,
               fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason));
}

// Common end of every failed attempt: it tells the player, stops the spinner, logs the failure and
// makes the special offers popup usable again before the attempt is closed.
void LudrelIAP::FailPurchase(const std::string& itemId, const std::string& text) {
  Log("Purchase failed: {}", text);
  if (const auto& ui = UIManager::Instance()) ui->ShowBonusPopup(TF::Get("Main.notification.checkConnection"), 180, -1);
  StopLoading();
  LudrelEvent::LogIAP(AnalyticsId(itemId), "Failed");
  if (PopupManager::IsShown(PopupType::SpecialOffers)) {
    PopupManager::Find(PopupType::SpecialOffers)->SwitchInteractablePopupButtons(true);
  }
  EndPurchase();
}

void LudrelIAP::EndPurchase() {
  purchasingId.clear();
  // The slot is emptied before the callback runs, so a callback stored by a purchase started from
  // within it is not wiped afterwards.
  std::exchange(purchaseCallback, {})();
  GameManager::RestoreFarmModeFromGoogleActivity(GameManager::PreviousMode);
}

void LudrelIAP::GainItemsFromPendingList() {
  if (gainPendingList.empty() || !CanGrantNow()) return;
  // The list is swapped out first, so entries queued while goods are being granted wait for the
  // next call and do not disturb this loop.
  for (const auto& [item, transactionId] : std::exchange(gainPendingList, {})) {
    if (std::ranges::count(PlayerData::Instance()->GainedBonuses(), item) > 0) {
      Log("Bonus {} was already added to user...", item->id);
    } else {
      GrantWithMembers(item, transactionId.empty());
    }
    // Even a bonus the player already has is acknowledged, otherwise its transaction would stay
    // open. Restored entries have no id and skip this.
    if (!transactionId.empty()) StartRoutine(SaveAndAcknowledge(transactionId));
  }
}

void LudrelIAP::RestorePurchases() {
  Store& store = *Host().store;
  if (!initialized) return Log("RestorePurchases FAIL. Not initialized.");
  if (!store.RestoresOnRequest()) {
    return Log("RestorePurchases FAIL. Not supported on this platform. Current = {}", store.Name());
  }
  Log("RestorePurchases started ...");
  // The callback receives only a success flag, so it logs the outcome and grants nothing itself.
  store.RestoreTransactions([](bool result) {
    LogLine(
        Format("RestorePurchases continuing: {0}. If no further messages, no purchases available to restore.", result));
  });
}

void LudrelIAP::LogIAP() {
  // A product that is in neither list is not reported as a sale.
  if (purchasedProduct && FindEntry(purchasedProduct->id)) {
    LudrelEvent::LogIAP(AnalyticsId(purchasedProduct->id), "Success", *purchasedProduct);
  }
}

}  // namespace ludrel
