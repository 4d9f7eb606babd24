#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/store.h"

namespace ludrel {

class Bonus;

/// The game's side of the platform store: registers the packs and bundles, starts purchases and grants what was
/// bought. The store hears that a purchase is processed only once its goods are in the save file.
class LudrelIAP : public Component, public Singleton<LudrelIAP> {
 public:
  bool IsInitialized() const { return initialized; }
  /// Null unless the item is priced in real money and the store is ready and lists it.
  const StoreProduct* GetProduct(const Bonus* item) const;
  bool ValidateItem(const Bonus* item) const { return GetProduct(item) != nullptr; }
  /// `callback` runs when the purchase starts and again when it ends; offline it does not run.
  void BuyProduct(const Bonus* item, Action callback = {});
  void GainItemsFromPendingList();
  void RestorePurchases();
  /// Sends the analytics of the last completed purchase.
  void LogIAP();

 private:
  struct Pending {
    Bonus* item;
    /// Empty for something owned from earlier, of which only the lasting part is due again.
    std::string transactionId;
  };

  void OnCreate() override;
  void OnInitialized();
  void RestoreOwned(const StoreProduct& product);
  void ProcessPurchase(const StoreProduct& product);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);
  void FailPurchase(const std::string& itemId, const std::string& text);
  void EndPurchase();
  Routine SaveAndAcknowledge(std::string transactionId);

  bool initialized = false;
  std::vector<Pending> gainPendingList;
  /// The product on the store's screen; a purchase of any other was paid for in an earlier run.
  std::string purchasingId;
  Action purchaseCallback;
  std::optional<StoreProduct> purchasedProduct;
};

}  // namespace ludrel
