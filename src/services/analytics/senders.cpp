/*
 * Turns the game's analytics calls into named events with key and value pairs and hands them to
 * the host's analytics for AppsFlyer, the engine's service and AppMetrica. Ordinary events go
 * through SendEvent, while transactions and revenue call Send directly because they need another
 * Kind. AppMetrica's purchase path first unpacks the store receipt, and an empty or malformed
 * receipt stops both of its purchase events.
 */
#include "services/analytics/senders.h"

#include <nlohmann/json.hpp>

#include "data/enum_names.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "services/ad_manager.h"

namespace ludrel {
namespace {

using Service = Analytics::Service;
using Kind = Analytics::Kind;

void SendEvent(Service service, std::string_view name, const Analytics::Values& values = {}) {
  Host().analytics->Send(service, Kind::Event, name, values);
}

std::string TypeName(const StoreProduct& product) { return std::string(ProductTypeName(product.type)); }

struct PayloadAndroid {
  std::string Json;
  std::string Signature;
};

/// A receipt is JSON whose payload is JSON again, as a text.
std::optional<PayloadAndroid> ReadPayload(const std::string& receipt) {
  using nlohmann::json;
  try {
    // Parses twice: the outer object holds Payload as a string, and that string is itself an
    // object with Json and Signature. Broken JSON, a missing key and a value that is not a string
    // all throw types derived from json::exception, so each of them ends as nullopt.
    const json payload = json::parse(json::parse(receipt).at("Payload").get<std::string>());
    return PayloadAndroid{payload.at("Json").get<std::string>(), payload.at("Signature").get<std::string>()};
  } catch (const json::exception&) {
    return std::nullopt;  // Its message would quote the receipt.
  }
}

}  // namespace

void AppsFlyerAnalyticsSender::Init() {
  AnalyticsSenderBase::Init();
  Host().analytics->Start(Service::AppsFlyer, {{"developer_key", Assets::Setting("appsflyer_developer_key")},
                                               {"package_id", Assets::Setting("package_id")},
                                               {"callback_object", Assets::Setting("appsflyer_callback_object")}});
}

void AppsFlyerAnalyticsSender::LogFirstLaunch() { SendEvent(Service::AppsFlyer, "FirstLaunch"); }

// The price goes out as text, so 4.99 becomes "4.99", and the content id is the store's product
// id, not the item id passed in.
void AppsFlyerAnalyticsSender::LogIAPEvent(std::string_view, const StoreProduct& product) {
  SendEvent(Service::AppsFlyer, "af_purchase",
            {{"af_content_id", product.id},
             {"af_content_type", TypeName(product)},
             {"af_currency", product.currency_code},
             {"af_revenue", fmt::format("{}", product.price)},
             {"af_quantity", "1"}});
}

void EngineAnalyticsSender::LogAnalyticsEvent(std::string_view gameEvent, const EventValues&, std::optional<float>) {
  if (!AdManager::IsTester) SendEvent(Service::Engine, gameEvent);
}

// The tester check is repeated here because the transaction below does not pass through
// LogAnalyticsEvent. One purchase yields two records under the same item id: a plain event, then a
// transaction with amount and currency.
void EngineAnalyticsSender::LogIAPEvent(std::string_view itemId, const StoreProduct& product) {
  if (AdManager::IsTester) return;
  LogAnalyticsEvent(itemId, {}, std::nullopt);
  Host().analytics->Send(Service::Engine, Kind::Transaction, itemId,
                         {{"amount", product.price}, {"currency", product.currency_code}});
}

void YandexAppMetricaSenderBase::LogAdEvent(EventName adEvent, std::string_view from) {
  SendEvent(Service::AppMetrica, "video_ads_watch",
            {{"ad_type", "rewarded"},
             {"placement", std::string(from)},
             {"network", "undefined"},
             {"result", ToString(adEvent)}});
}

void YandexAppMetricaSenderBase::LogRateMeButtonClickEvent(int rate) {
  SendEvent(Service::AppMetrica, "rate_us", {{"show_reason", "new_player"}, {"rate_result", std::int64_t{rate}}});
}

void YandexAppMetricaSenderBase::LogIAPEvent(std::string_view, const StoreProduct& product) {
  if (product.receipt.empty()) return;
  const std::optional<PayloadAndroid> payload = ReadPayload(product.receipt);
  if (!payload) return Log("Error: the store receipt of {} is malformed", product.id);
  // Json goes on as the exact text found in the receipt, since a signature holds only for
  // unchanged bytes. Parsing and writing it again could alter them.
  Host().analytics->Send(Service::AppMetrica, Kind::Revenue, product.id,
                         {{"price", product.price},
                          {"currency", product.currency_code},
                          {"receipt_data", payload->Json},
                          {"receipt_signature", payload->Signature}});
  SendEvent(Service::AppMetrica, "payment_succeed",
            {{"inapp_id", product.id},
             {"currency", product.currency_code},
             {"price", product.price},
             {"inapp_type", TypeName(product)}});
}

}  // namespace ludrel
