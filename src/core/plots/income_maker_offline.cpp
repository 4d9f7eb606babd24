/*
 * Works out what a plot earns over a stretch of time that was not played frame by frame. SkipTime
 * applies the result: an automatic plot is paid for many cycles at once through AutoCyclesIncome,
 * while a manual one gets at most one cycle, which then waits. SkipTimeIncome forecasts from the
 * same sums. Boosters are applied here from their remaining seconds, so the base income is asked
 * for without them, and falling eco is either averaged over the time or taken at the cycle's end.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/storage/ludrel_storage_manager.h"
#include "data/bonus.h"
#include "data/farm_settings.h"

namespace ludrel {
namespace {

/// Stands for "never" where eco does not decay, and still fits any date arithmetic.
constexpr double kCentury = 100 * 365.25 * 86400;

struct Boost {
  float secondsLeft;
  float multiplier;
};

/// The running boosters that multiply an area's income, in the order of the player's counters.
std::vector<Boost> IncomeBoosts(int area) {
  std::vector<Boost> boosts;
  for (const auto& [name, secondsLeft] : PlayerData::Instance()->BonusCounters) {
    const Ref<BonusController> booster = BonusManager::FindRunning(name);
    if (secondsLeft > 0 && booster && booster->Bonus().Type == BonusType::MultiplyIncome && booster->Covers(area)) {
      boosts.push_back({secondsLeft, booster->BoosterValue()});
    }
  }
  return boosts;
}

double EcoDecayRate() { return PlayerData::Instance()->ecoReduceCoeff; }

double EcoFloor() { return -FarmSettings::EcoScoreLimit; }

}  // namespace

void IncomeMaker::SkipTime(double totalSeconds, double incomeSeconds, double ecoSeconds, bool booster, bool fromStart) {
  if (totalSeconds <= 0 || !Unlocked || (!autoProgress && IncomeSum > 0)) return;
  const double cycle = IncomeSpeed();
  // A manual plot makes one cycle at most, so it needs no storage.
  const double progress = IncomeCounter + (autoProgress ? incomeSeconds : totalSeconds);
  const bool cycleCompletes = progress >= cycle;
  if (!cycleCompletes) {
    IncomeCounter = static_cast<float>(progress);
  } else if (autoProgress) {
    ecoSeconds = std::min(ecoSeconds, incomeSeconds);
    SkipAutoProgressTime(incomeSeconds, progress, booster, fromStart);
    IncomeCounter = std::fmod(static_cast<float>(progress), IncomeSpeed());
  } else {
    // With a 10 second cycle at 4 and 20 seconds skipped, progress is 24 and 14 seconds are
    // surplus, so 20 eco seconds become 6, the time until the plot filled.
    ecoSeconds = std::max(0.0, ecoSeconds - (progress - cycle));  // Eco stands still once the plot is full.
    SkipRegularTime(booster);
  }
  // Follows the income sums, which need the score from before the fall.
  if (!booster && GameManager::CanEco()) SetEcoScore(ecoScore - ecoSeconds * EcoDecayRate());
  if (cycleCompletes) UpdateCollectProgress();
}

void IncomeMaker::SkipRegularTime(bool booster) {
  IncomeSum += ManualCycleIncome(!booster, true);
  IncomeCounter = IncomeSpeed();
}

RollingNumber IncomeMaker::ManualCycleIncome(bool ecoDecays, bool countBoosterEndingWithCycle) const {
  const float restOfCycle = IncomeSpeed() - IncomeCounter;
  const float decay = restOfCycle * PlayerData::Instance()->ecoReduceCoeff;
  RollingNumber income = ecoDecays && GameManager::CanEco()
                             ? IncomeAtEco(false, EcoMultiplierAt(std::max(ecoScore - decay, EcoFloor())))
                             : GetIncome(false, true);
  for (const Boost& boost : IncomeBoosts(Area)) {
    // A booster with exactly the rest of the cycle left counts when time is applied but not in the
    // forecast.
    const bool lasts = countBoosterEndingWithCycle ? boost.secondsLeft >= restOfCycle : boost.secondsLeft > restOfCycle;
    if (lasts) income *= boost.multiplier;
  }
  return income;
}

void IncomeMaker::SkipAutoProgressTime(double seconds, double allProgress, bool booster, bool /*fromStart*/) {
  RollingNumber total = AutoCyclesIncome(std::nearbyint(allProgress / IncomeSpeed()), booster);
  // Time skipped as a reward leaves eco still, so AutoCyclesIncome has already put the present eco
  // into the amount, and the storage share is not applied.
  if (booster) return GameManager::GainIncome(total);
  total = total * AverageEcoMultiplier(seconds) * LudrelStorageManager::IncomePercents();
  GameManager::GainIncome(total);
  GameManager::Instance()->autoprogresIncomSumOnStart += total;
}

// `cycles` is a whole number, held in a double because a fast plot makes more of them than an int can count.
RollingNumber IncomeMaker::AutoCyclesIncome(double cycles, bool booster) const {
  // Boosters are grouped by the last whole cycle they cover. For 10 cycles with x2 covering 4 and
  // x3 covering 7, the first 4 are paid at x6, the next 3 at x3 and the last 3 plain: 24 + 9 + 3 =
  // 36 times the base.
  std::map<double, float> multiplierByLastCycle;
  for (const Boost& boost : IncomeBoosts(Area)) {
    const double lastCycle = booster ? cycles : std::trunc(std::min<double>(boost.secondsLeft / IncomeSpeed(), cycles));
    multiplierByLastCycle.try_emplace(lastCycle, 1.f).first->second *= boost.multiplier;
  }

  const RollingNumber base = GetIncome(false, booster);
  RollingNumber total;
  double paid = 0;
  for (auto ending = multiplierByLastCycle.begin(); ending != multiplierByLastCycle.end(); ++ending) {
    float multiplier = 1;
    for (auto running = ending; running != multiplierByLastCycle.end(); ++running) multiplier *= running->second;
    total += base * (ending->first - paid) * multiplier;
    paid = ending->first;
  }
  return total + base * (cycles - paid);
}

double IncomeMaker::AverageEcoMultiplier(double seconds) const {
  if (!GameManager::CanEco()) return 1;
  const double endScore = std::max(ecoScore - EcoDecayRate() * seconds, EcoFloor());
  const double atEnd = EcoMultiplierAt(endScore);
  // The multiplier is linear in the score, so the mean of both ends is exact: from 20 to 10 it is
  // (1.2 + 1.1) / 2 = 1.15.
  const double whileFalling = (EcoMultiplierAt(ecoScore) + atEnd) / 2;
  if (endScore > EcoFloor()) return whileFalling;
  if (ecoScore <= EcoFloor()) return atEnd;
  // Here the score started above the floor and reached it, so the rate and the seconds are both
  // above zero and neither division meets a zero.
  const double falling = (ecoScore - EcoFloor()) / EcoDecayRate();
  return static_cast<float>(whileFalling * falling / seconds + atEnd * (seconds - falling) / seconds);
}

std::int64_t IncomeMaker::GetEcoExpirationSeconds() const {
  double seconds = EcoDecayRate() > 0 ? (EcoScore() - EcoFloor()) / EcoDecayRate() : kCentury;
  if (GameManager::MaxEco()) seconds += PlayerData::Instance()->maxEcoTime.TotalSeconds();
  // Clamped before the cast, since a tiny decay rate can give more seconds than the integer holds.
  return static_cast<std::int64_t>(std::clamp(seconds, 0.0, kCentury));
}

RollingNumber IncomeMaker::SkipTimeIncome(double seconds) const {
  if (seconds <= 0) return IncomeSum;
  const float progress = IncomeCounter + static_cast<float>(seconds);
  if (progress < IncomeSpeed()) return 0;
  if (!autoProgress) return IncomeSum > 0 ? IncomeSum : ManualCycleIncome(true, false);
  return IncomeSum + AutoCyclesIncome(std::nearbyint(progress / IncomeSpeed()), false) * AverageEcoMultiplier(seconds);
}

}  // namespace ludrel
