/*
 * Takes a purchase from the sheet to an acknowledged order, with orders_ as the state that
 * "store.json" mirrors. Purchase checks and opens the sheet, Pay stores the order, Deliver hands
 * the game a receipt, and Acknowledge settles it. An order that was not acknowledged is delivered
 * again at the next Initialize, so a purchase survives a crash between payment and reward.
 */
#include "host/local/local_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/local/sheet.h"
#include "platform/clock.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

using nlohmann::json;

constexpr const char* kFile = "store.json";

StoreProduct Listing(const ProductDefinition& product) {
  return {product.id, product.type, true, product.list_price, fmt::format("${:.2f}", product.list_price),
          "USD",      "",           ""};
}

// The receipt is JSON text nested in JSON text: the order is a string inside the payload, and the
// payload a string inside the receipt. A reader has to parse at each of the three levels.
StoreProduct WithReceipt(StoreProduct product, const std::string& transaction_id) {
  const json order = {{"orderId", transaction_id}, {"productId", product.id}};
  const json payload = {{"Json", order.dump()}, {"Signature", "unsigned"}};
  product.receipt = json{{"Store", "Local"}, {"TransactionID", transaction_id}, {"Payload", payload.dump()}}.dump();
  product.transaction_id = transaction_id;
  return product;
}

}  // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) {
  catalogue_ = std::move(catalogue);
  listener_ = std::move(listener);
  // Cleared at once, so that the old listings do not show while the answer is on its way.
  products_.clear();
  Later([this] {
    // As on a phone, the listings are there without the network.
    if (Failing()) return listener_.initialize_failed("PurchasingUnavailable");
    // The orders come first because ListProducts derives ownership from them.
    ReadOrders();
    ListProducts();
    listener_.initialized();
    // Walks a copy, because the listener may call Acknowledge from within the delivery, and that
    // can erase from orders_.
    for (const Order& order : std::vector(orders_)) {
      if (!order.acknowledged) Deliver(order);
    }
  });
}

void LocalStore::ReadOrders() {
  orders_.clear();
  for (const json& order : ReadObject(kFile).value("orders", json::array())) {
    // A missing key or a wrong type throws, and catching it per entry keeps the other orders. The
    // skipped one is gone from the file after the next WriteOrders.
    try {
      orders_.push_back({order.at("product"), order.at("transaction"), order.at("acknowledged")});
    } catch (const json::exception&) {
      Log("Error: an order in {} is malformed and was skipped", kFile);
    }
  }
}

bool LocalStore::WriteOrders() const {
  json orders = json::array();
  for (const Order& order : orders_) {
    orders.push_back(
        {{"product", order.product_id}, {"transaction", order.transaction_id}, {"acknowledged", order.acknowledged}});
  }
  return WriteObject(kFile, {{"orders", orders}});
}

const ProductDefinition* LocalStore::Find(const std::string& product_id) const {
  const auto found = std::ranges::find(catalogue_, product_id, &ProductDefinition::id);
  return found != catalogue_.end() ? &*found : nullptr;
}

void LocalStore::ListProducts() {
  products_.clear();
  for (const ProductDefinition& product : catalogue_) {
    const auto order = std::ranges::find(orders_, product.id, &Order::product_id);
    // An owned product carries its receipt in the listing, acknowledged or not. A consumable does
    // not, since its open order is delivered separately.
    const bool owned = order != orders_.end() && product.type != ProductType::Consumable;
    products_.push_back(owned ? WithReceipt(Listing(product), order->transaction_id) : Listing(product));
  }
}

void LocalStore::Purchase(const std::string& product_id) {
  WhenScreenIsFree([this, product_id] {
    const ProductDefinition* product = Find(product_id);
    if (!product) return listener_.purchase_failed(product_id, "ProductUnavailable");
    if (!Working()) return listener_.purchase_failed(product_id, "PurchasingUnavailable");
    // An order on the list means an owned product or a consumable not yet acknowledged. Once
    // acknowledged, a consumable can be bought again.
    if (std::ranges::count(orders_, product_id, &Order::product_id) > 0) {
      return listener_.purchase_failed(product_id, "DuplicateTransaction");
    }
    ShowSheet(*product);
  });
}

void LocalStore::ShowSheet(const ProductDefinition& product) {
  Sheet& sheet = Sheet::Open({"Store", "icons/shop", {700, 220}});
  Node& row = Panel(sheet.Body(), "services/row-gold", {}, {700, 216}).node();
  Tween::On(Art(row, "ui/rays", {-230, 0}).node().Sized(204, 204)).Unscaled().Rotate(360, 24, Ease::Linear);
  Icon(row, product.id.starts_with("cash.") ? "popups/bucks" : "icons/offer", {-230, 0}, 160);
  Label(row, product.title, Inked(38), {110, -40}, {430, 92});
  Label(row, Listing(product).price_text, Outlined(58, kLime), {110, 44}, {430, 76});

  // The callbacks keep a copy of the id, because `product` points into the catalogue, which
  // another Initialize would replace.
  const std::string id = product.id;
  sheet.AddCancel(Term("Sheet.Cancel"),
                  [this, id] { Later([this, id] { listener_.purchase_failed(id, "UserCancelled"); }); });
  sheet.AddConfirm(Term("Sheet.Store.Buy"), [this, id] { Pay(id); });
}

/// The order is on the disk from the moment of the tap, as a payment would be with the store.
void LocalStore::Pay(const std::string& product_id) {
  // The time in the id tells repeated purchases of one product apart, and Acknowledge finds the
  // order by it.
  const Order order{product_id, fmt::format("local-{}-{}", product_id, platform_.clock->UnixMicroseconds())};
  orders_.push_back(order);
  // WriteOrders saves the whole list, so the order has to be on it beforehand; if saving fails, it
  // is taken off again.
  if (Working() && WriteOrders()) return Later([this, order] { Deliver(order); });
  orders_.pop_back();
  Later([this, product_id] { listener_.purchase_failed(product_id, "PaymentDeclined"); });
}

void LocalStore::Deliver(const Order& order) const {
  // An order whose product has left the catalogue is not delivered but stays on the list.
  if (const ProductDefinition* product = Find(order.product_id)) {
    listener_.purchased(WithReceipt(Listing(*product), order.transaction_id));
  }
}

void LocalStore::Acknowledge(const std::string& transaction_id) {
  const auto order = std::ranges::find(orders_, transaction_id, &Order::transaction_id);
  if (order == orders_.end()) return;
  order->acknowledged = true;
  const ProductDefinition* product = Find(order->product_id);
  // Erasing ends the life of `order`, so the product is looked up beforehand. A product no longer
  // in the catalogue keeps its order.
  if (product && product->type == ProductType::Consumable) orders_.erase(order);
  WriteOrders();
}

}  // namespace ludrel
