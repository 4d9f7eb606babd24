#pragma once

#include "data/rolling_number.h"
#include "engine/scene/component.h"

namespace ludrel {

/// Re-checks the income achievements once a minute, when the earnings have grown more than tenfold since last time.
class IncomeAchievementUpdater : public Component, public Singleton<IncomeAchievementUpdater> {
 public:
  void Start() override;

 private:
  Routine Watch();

  RollingNumber lastValue;
};

}  // namespace ludrel
