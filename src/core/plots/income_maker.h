#pragma once

#include <cstdint>
#include <string>

#include "core/plots/income_maker_record.h"
#include "data/rolling_number.h"
#include "engine/scene/component.h"

namespace ludrel {

class AudioSource;
class Bonus;
class IncomeMakerTouchInputHandler;
class IncomeMakerUI;
struct IncomeMakerEconomy;

/// One of the nine plots of the farm. Once bought it makes coins in timed cycles, and grows by units, eco points and
/// friends. What it saves is its IncomeMakerRecord; everything else is worked out again from the player's bonuses.
class IncomeMaker : public Component, public IncomeMakerRecord {
 public:
  /// Set once the harvest round is complete, so that only one plot's last tap finishes it.
  static inline bool StopHarvest = false;

  Ref<AudioSource> AudioCtrl;
  Ref<IncomeMakerTouchInputHandler> TouchHandler;
  Ref<IncomeMakerUI> IncomeUI;

  // Setting up (income_maker.cpp).

  /// Starts the plot afresh. Its kind is always the area's current one, whatever `type` says.
  void Init(const std::string& type, bool unlocked, int units, bool reInit);
  void Init(const IncomeMakerRecord& saved);
  void RefreshBonusValues();
  void RefreshMilestoneValues();
  void RefreshFriendFarmerValues();
  void UpdateType(const std::string& newType, bool setActive);
  bool IsValidForUpdate(int area, const std::string& type) const { return area == Area && type != Type; }
  /// Returns whether the plot is unlocked afterwards, which it never is.
  bool Lock();
  /// Friends are invited through the social client; the plot has nothing to do.
  void AddFriendFarmer() {}

  /// Throws when the catalogue has no economy for the plot.
  const IncomeMakerEconomy& Economy() const;
  /// Seconds per cycle.
  float IncomeSpeed() const;
  float IncomeProgress() const { return IncomeCounter / IncomeSpeed(); }
  bool AutoProgress() const { return autoProgress; }
  int CurrentLevel() const;
  int NextLevel() const;
  /// The way from the last milestone to the next, 0 to 1; 1 once there is no next.
  float BuildProgress() const;
  RollingNumber CurrentUnitPrice() const;
  bool CanBeUnlocked() const;
  bool HarvestFinished() const;
  /// The eco score as the player sees it: a whole number.
  double EcoScore() const;
  void SetEcoScore(double score);
  double EcoMultiplier() const;
  std::string EcoTimeLeft() const;

  // Producing (income_maker_production.cpp).

  void UpdateCollectProgress();
  /// The income of one cycle.
  RollingNumber GetIncome(bool considerBonusObjects, bool considerEco) const;
  RollingNumber GetIncomeInSecond() const;
  bool IsNeedShowIncomInSec() const { return CollectsItself(); }
  void Collect();
  /// Does what a touch means in the current mode. `delta` is the repeat interval of a held touch, 1 for a single one.
  void Touch(float delta);
  void MultiplyIncomeSum(float multiplier);
  void UpdateMode();
  void UpdateEco();

  // What the player does to it (income_maker_actions.cpp).

  bool Unlock(bool showRatePopup);
  void BuildUnit(float delta);
  /// Adds units free of charge.
  void AddUnits(int units);
  void IncreaseEco(float soundDelay, bool forAd);
  /// One tap of the harvest round.
  void Harvest();

  // Time away and time skipped as a reward, which `booster` marks (income_maker_offline.cpp).

  void SkipTime(double totalSeconds, double incomeSeconds, double ecoSeconds, bool booster, bool fromStart);
  void SkipRegularTime(bool booster);
  void SkipAutoProgressTime(double seconds, double allProgress, bool booster, bool fromStart);
  /// Seconds until the eco score has fallen to its floor.
  std::int64_t GetEcoExpirationSeconds() const;
  /// What the plot would hold after `seconds` more. Changes nothing.
  RollingNumber SkipTimeIncome(double seconds) const;

  void OnCreate() override;
  void Start() override;
  void Update() override;

  int oldEcoScore = 0;
  RollingNumber sharesIncomeMultiplier;
  RollingNumber areaIncomeMultiplier;
  RollingNumber typeMilestoneIncomeMultiplier;
  float shoeBoxIncomeMultiplier = 0;
  float areaMilestoneIncomeMultiplier = 0;
  float bucksIncomeMultiplier = 0;
  float areaTimeCut = 0;
  float areaMilestoneTimeCut = 0;
  float typeMilestoneTimeCut = 0;
  float priceCut = 0;
  float friendFarmersIncomeMultiplier = 0;
  bool autoProgress = false;

 private:
  /// All plants share one set of animator states, named after this kind.
  static constexpr const char* kAnimationKind = "Coal1";

  static double EcoMultiplierAt(double score) { return 1 + score / 100; }
  static bool TryFindDrawingBox(float chance);

  bool CollectsItself() const;
  const IncomeMakerEconomy* FindEconomy() const;
  void StartPlantSound();
  RollingNumber IncomeAtEco(bool considerBonusObjects, double ecoMultiplier) const;
  void ShowCollectProgress(const RollingNumber& incomeInSecond, bool showIncomeInSecond);
  void ShowBuildProgress();
  void StepEco();
  void Buy();
  void WelcomeFriendsBack();
  /// Adds units, and returns the last milestone that they reach, if any.
  const Bonus* Grow(int units);
  void FinishHarvest();
  RollingNumber ManualCycleIncome(bool ecoDecays, bool countBoosterEndingWithCycle) const;
  RollingNumber AutoCyclesIncome(double cycles, bool booster) const;
  /// What eco multiplies income by on average while the score falls for `seconds`.
  double AverageEcoMultiplier(double seconds) const;
};

}  // namespace ludrel
