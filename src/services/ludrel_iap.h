#pragma once

#include <memory>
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
  void OnCreate() override;

  bool IsInitialized() const { return initialized; }
  /// Null unless the item is priced in real money and the store is ready and lists it.
  const StoreProduct* GetProduct(const Bonus* item) const;
  bool ValidateItem(const Bonus* item) const { return GetProduct(item) != nullptr; }
  /// `callback` runs when the purchase starts and again when it ends; offline it does not run.
  void BuyProduct(const Bonus* item, Action callback = {});
  void GainItemsFromPendingList();
  void RestorePurchases();
  void LogIAP();
};

}  // namespace ludrel
