#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ludrel {

enum class ProductType { Consumable, NonConsumable, Subscription };

constexpr std::string_view ProductTypeName(ProductType type) {
  constexpr std::string_view kNames[] = {"Consumable", "NonConsumable", "Subscription"};
  return kNames[static_cast<int>(type)];
}

/// A product as the game registers it. Title and price are for a store that has no listing of its own.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string title;
  double list_price = 0;
};

/// A product as the store lists it.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool available = false;
  /// In the local currency.
  double price = 0;
  std::string price_text;
  std::string currency_code;
  /// Empty unless the product is owned or has just been bought. Neither may be logged.
  std::string receipt;
  std::string transaction_id;
};

struct StoreListener {
  std::function<void()> initialized;
  std::function<void(const std::string& reason)> initialize_failed;
  /// Repeated after every initialisation until the purchase has been acknowledged.
  std::function<void(const StoreProduct&)> purchased;
  std::function<void(const std::string& product_id, const std::string& reason)> purchase_failed;
};

/// The platform's store for in-app purchases. Notices arrive in a later frame than the call that causes them.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::string Name() const = 0;
  /// Replaces the previous catalogue and listener.
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void Purchase(const std::string& product_id) = 0;
  /// Tells the store that the goods have been delivered, which consumes a consumable.
  virtual void Acknowledge(const std::string& transaction_id) = 0;
  /// Whether the store restores purchases only on request; most report them at initialisation.
  virtual bool RestoresOnRequest() const { return false; }
  virtual void RestoreTransactions(std::function<void(bool)> done) { done(false); }
};

}  // namespace ludrel
