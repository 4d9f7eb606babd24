#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/analytics/ludrel_event.h"

namespace ludrel {

/// Forwards the hub's events to one outside service. A sender registers itself when it is created and overrides only
/// the operations that its service receives.
class AnalyticsSenderBase : public Component {
 public:
  bool dontDestroyOnLoad = true;

  void OnCreate() override;

  virtual std::string GetTypeString() const = 0;
  /// A sender that starts a service calls this one first.
  virtual void Init();

  virtual void LogAnalyticsEvent(std::string_view /*gameEvent*/, const EventValues&,
                                 std::optional<float> /*increment*/) {}
  virtual void LogIAPEvent(std::string_view /*itemId*/, const StoreProduct&) {}
  virtual void LogReachedPlayerLevelEvent() {}
  virtual void LogGainedAchievementEvent(std::string_view /*achievementEvent*/, std::string_view /*name*/) {}
  virtual void LogReachedMilestoneEvent(std::string_view /*gameEvent*/, int /*workers*/, std::string_view /*bonus*/,
                                        int /*areaNumber*/, std::string_view /*buildingName*/) {}
  virtual void LogRateMeButtonClickEvent(int /*rate*/) {}
  virtual void LogAdEvent(EventName, std::string_view /*from*/) {}
  virtual void LogTutorialEvent(EventName, int /*step*/) {}
  virtual void LogVisitStockEvent(int /*rounds*/) {}
  virtual void LogQuestDoneEvent(int /*count*/) {}
  virtual void LogGetDailyRewardEvent(int /*daysInRow*/) {}
  virtual void LogDailyDoubleEvent(bool /*watchAd*/) {}
  virtual void LogPlaneBonusEvent(EventName) {}
  virtual void LogWorkersBuyEvent(int /*area*/) {}
  virtual void LogEcoBuyEvent(int /*area*/, int /*ecoValue*/) {}
  virtual void LogFullDrawingEvent(std::string_view /*name*/) {}
  virtual void LogLaunchEvent() {}
  virtual void LogFirstLaunch() {}
  virtual void LogAdsWatchNumberEvent(int /*number*/) {}
  virtual void LogIntraPurchase(const Bonus&) {}
  virtual void LogIncomeMakerUnlocked(std::string_view /*type*/) {}
};

}  // namespace ludrel
