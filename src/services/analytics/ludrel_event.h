/*
 * Declares the static calls through which the game reports events, and an object form that pairs
 * an event kind with text parameters. The static calls share one list of senders and need no
 * LudrelEvent object. A sender has to be added before an event is logged to hear of it, as nothing
 * is kept for later.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/event_name.h"

namespace ludrel {

struct Achievement;
class AnalyticsSenderBase;
class Bonus;
struct StoreProduct;
// A scoped enum declared without a base has int as its underlying type, so it can be passed by
// value from here on; its definition must keep that type.
enum class AdditionalBonusLevel;
enum class TutorEvent;

using EventValues = std::map<std::string, std::string>;

/// The analytics hub. Callers name what happened; every registered sender hears of it within the same call and
/// decides what its service receives.
class LudrelEvent {
 public:
  // The greatest length of a title built by LogEvent, in bytes.
  static constexpr std::size_t maxIndex = 40;
  // The last title built by LogEvent, after shortening. Events with a sender operation of their
  // own leave it unchanged.
  static inline std::string ludrelEventFullTitle = "EmptyEventTitle";

  // A null sender, or one that is already in the list, is ignored.
  static void AddAnalyticsSender(AnalyticsSenderBase* sender);
  /// Whether a sender with the same type string is registered.
  static bool ContainsAnalyticsSender(const AnalyticsSenderBase* sender);

  // A step of 0 means no step.
  static void LogEvent(EventName eventName, std::int64_t step, std::optional<std::string_view> title,
                       const EventValues& eventValues = {}, std::optional<float> increment = std::nullopt);
  static void LogSimpleEvent(EventName eventName);
  static void LogRateMe(std::string_view title);
  static void LogCardPuzzle(AdditionalBonusLevel lvl);
  static void LogBonusObjectEvent(std::string_view objectType, std::string_view isAdsShowed);
  static void LogIAP(std::string_view itemId, std::string_view result);
  // With a product, the purchase goes to the senders' LogIAPEvent; the overload without one sends
  // a general event.
  static void LogIAP(std::string_view itemId, std::string_view result, const StoreProduct& product);
  static void LogFriendFarmer(std::string_view incomeMakerType, std::string_view friendName,
                              std::string_view facebookID, int farmersCount);
  static void LogTutorialProgress(EventName eventName, TutorEvent step, std::string_view isAdsShowed = {});
  static void LogVisitStockFinish();
  static void LogLaunch();
  static void LogFullDrawing(std::string_view name);
  static void LogPlaneBonus(EventName eventName);
  static void LogWorkersBuy(int area);
  // Sends only for certain values of ecoValue, so callers may report each purchase.
  static void LogEcoBuy(int area, int ecoValue);
  static void LogPlayerLevel();
  static void LogQuestDone();
  static void LogDailyDouble(bool watchAd);
  static void LogGetDailyReward();
  static void LogIntraPurchase(const Bonus& bonus);
  static void LogMilestone(const Bonus& bonus, std::string_view incomeMakerType);
  static void LogRateMeBtnClick(int rate);
  static void LogAchievement(const Achievement& achievement);
  static void LogAd(EventName eventName, std::string_view from);
  // Takes the count from PlayerData and sends at 10, 20 and 30 only.
  static void LogAdsWatchNumber();
  static void LogIncomeMakerUnlocked(std::string_view type);
  static void LogFirstLaunch();

  /// The object form: an event's kind with its parameters.
  explicit LudrelEvent(EventName name) : Name(name) {}
  // Setting the same parameter again replaces its value.
  void SetParameter(const std::string& parameter, std::string valueRepresentation) {
    Parameters[parameter] = std::move(valueRepresentation);
  }

  EventName Name;
  EventValues Parameters;
};

}  // namespace ludrel
