#pragma once

#include "host/local/stand_in.h"
#include "platform/store.h"

namespace ludrel {

/// Stands in for the platform store with a sheet that takes no payment. "store.json" remembers what is owned and what
/// has not been acknowledged.
class LocalStore : public Store, public StandIn {
 public:
  using StandIn::StandIn;

  std::string Name() const override { return "LocalStore"; }
  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) override;
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void Purchase(const std::string& product_id) override;
  void Acknowledge(const std::string& transaction_id) override;

 private:
  struct Order {
    std::string product_id;
    std::string transaction_id;
    bool acknowledged = false;
  };

  void ReadOrders();
  bool WriteOrders() const;
  const ProductDefinition* Find(const std::string& product_id) const;
  void ListProducts();
  void ShowSheet(const ProductDefinition& product);
  void Pay(const std::string& product_id);
  void Deliver(const Order& order) const;

  std::vector<ProductDefinition> catalogue_;
  std::vector<StoreProduct> products_;
  StoreListener listener_;
  /// A consumable's order is dropped when it is acknowledged; any other stays, as the proof of ownership.
  std::vector<Order> orders_;
};

}  // namespace ludrel
