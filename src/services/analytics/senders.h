/// The senders of the four analytics services. Each words the events that its service receives.
#pragma once

#include "services/analytics/analytics_sender_base.h"

namespace ludrel {

/// Attribution: hears of the first launch and of purchases.
class AppsFlyerAnalyticsSender : public AnalyticsSenderBase {
 public:
  std::string GetTypeString() const override { return "AppsFlyerAnalyticsSender"; }
  void Init() override;
  void LogFirstLaunch() override;
  void LogIAPEvent(std::string_view itemId, const StoreProduct& product) override;
};

/// Hears of nearly everything, as design events whose parts are joined by dots.
class GameAnalyticsSenderBase : public AnalyticsSenderBase {
 public:
  std::string GetTypeString() const override { return "GameAnalytics"; }
  void Init() override;
  void LogAnalyticsEvent(std::string_view gameEvent, const EventValues&, std::optional<float> increment) override;
  void LogIAPEvent(std::string_view itemId, const StoreProduct& product) override;
  void LogReachedPlayerLevelEvent() override;
  void LogGainedAchievementEvent(std::string_view achievementEvent, std::string_view name) override;
  void LogReachedMilestoneEvent(std::string_view gameEvent, int workers, std::string_view bonus, int areaNumber,
                                std::string_view buildingName) override;
  void LogRateMeButtonClickEvent(int rate) override;
  void LogAdEvent(EventName adEvent, std::string_view from) override;
  void LogTutorialEvent(EventName tutorialEvent, int step) override;
  void LogVisitStockEvent(int rounds) override;
  void LogQuestDoneEvent(int count) override;
  void LogGetDailyRewardEvent(int daysInRow) override;
  void LogDailyDoubleEvent(bool watchAd) override;
  void LogPlaneBonusEvent(EventName planeBonusEvent) override;
  void LogWorkersBuyEvent(int area) override;
  void LogEcoBuyEvent(int area, int ecoValue) override;
  void LogFullDrawingEvent(std::string_view name) override;
  void LogLaunchEvent() override;
  void LogFirstLaunch() override;
  void LogAdsWatchNumberEvent(int number) override;
  void LogIntraPurchase(const Bonus& bonus) override;
};

/// Hears of generic events and purchases, except from a tester's device.
class EngineAnalyticsSender : public AnalyticsSenderBase {
 public:
  std::string GetTypeString() const override { return "EngineAnalytic"; }
  void LogAnalyticsEvent(std::string_view gameEvent, const EventValues&, std::optional<float>) override;
  void LogIAPEvent(std::string_view itemId, const StoreProduct& product) override;
};

/// Hears of videos, ratings, and purchases that come with a receipt.
class YandexAppMetricaSenderBase : public AnalyticsSenderBase {
 public:
  std::string GetTypeString() const override { return "YandexAppMetricaSenderBase"; }
  void LogAdEvent(EventName adEvent, std::string_view from) override;
  void LogRateMeButtonClickEvent(int rate) override;
  void LogIAPEvent(std::string_view itemId, const StoreProduct& product) override;
};

}  // namespace ludrel
