// The social client as an analytics sender: the hub's events that become app events.
#include "core/player_data.h"
#include "data/enum_names.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "platform/store.h"
#include "services/ad_manager.h"
#include "services/social/facebook_util.h"

namespace ludrel {
namespace {

// An event that comes before the library has started is lost here. Callers that must not lose one
// go through WhenInitialized first, and then this check passes.
void SendOrDrop(std::string_view name, const Analytics::Values& parameters = {}, std::optional<float> sum = {}) {
  if (FacebookUtil::IsInitialized()) Host().social->LogAppEvent(name, sum, parameters);
}

}  // namespace

// Queued actions keep their order, and OnInitialized runs them.
void FacebookUtil::WhenInitialized(Action send) { IsInitialized() ? send() : pendingEvents.push_back(std::move(send)); }

void FacebookUtil::LogAnalyticsEvent(std::string_view gameEvent, const EventValues&, std::optional<float> increment) {
  if (AdManager::IsTester) return;
  // The name is copied because the action may run much later, when the text behind the view may be
  // gone.
  WhenInitialized({this, [name = std::string(gameEvent), increment] { SendOrDrop(name, {}, increment); }});
}

// Sends two events, in this order even when both are queued: a plain one named after the item,
// then the purchase with its price and currency. The lambda copies what it needs, since `product`
// is only a reference.
void FacebookUtil::LogIAPEvent(std::string_view itemId, const StoreProduct& product) {
  if (AdManager::IsTester) return;
  LogAnalyticsEvent(itemId, {}, std::nullopt);
  const auto send = [item = std::string(itemId), price = static_cast<float>(product.price),
                     currency = product.currency_code] {
    Host().social->LogPurchase(price, currency, {{"ludrel_purchased_item", item}});
  };
  WhenInitialized({this, send});
}

void FacebookUtil::LogReachedPlayerLevelEvent() {
  SendOrDrop("fb_mobile_level_achieved", {{"fb_level", std::to_string(PlayerData::Instance()->CurrentLevel())}});
}

void FacebookUtil::LogAdEvent(EventName adEvent, std::string_view from) {
  // Passes a sum of 0, which is not the same as passing none.
  SendOrDrop(ToString(adEvent), {{"From", std::string(from)}}, 0);
}

void FacebookUtil::LogLaunchEvent() { SendOrDrop("Launch"); }

void FacebookUtil::LogFirstLaunch() { SendOrDrop("FirstLaunch"); }

void FacebookUtil::LogIncomeMakerUnlocked(std::string_view type) {
  SendOrDrop(ToString(EventName::IncomeMakerUnlocked), {{"IncomeMakerType", std::string(type)}});
}

}  // namespace ludrel
