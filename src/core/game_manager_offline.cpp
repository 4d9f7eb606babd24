/*
 * Moves the farm forward by a number of seconds in one step, either after an absence or for a
 * booster. SkipLastTime measures the absence from the player's LastTime and hands it to SkipTime,
 * which runs down the timers, spends the maximum eco time, advances the boosters and the plots,
 * and finishes with the special offers. A booster's jump leaves the timers, the other boosters and
 * the offers alone. The calculations at the end only estimate what such a step would bring and
 * change nothing.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/storage/ludrel_storage_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// An offer with less time than this left has run out.
constexpr double kOfferEnd = 0.00001;

void RunDownTimers(PlayerData& player, double seconds) {
  // Counters stop at zero: 30 seconds left and 50 skipped give 0, not -20.
  const auto runDown = [seconds](auto& counter) { counter = std::max(0.0, counter - seconds); };
  if (TutorialManager::finishedTutorial()) runDown(player.DailyDoubleCounter);
  if (player.HarvestCounter > 0 && GameManager::CanHarvest()) runDown(player.HarvestCounter);
  // A counter that is already at zero skips this block, so the popup is hidden only by the step
  // that uses up the last of the time. Comparing with 0 is exact because the clamp stores
  // precisely 0.
  if (player.PayDayCounter > 0) {
    runDown(player.PayDayCounter);
    if (player.PayDayCounter == 0) UIManager::Instance()->HideFriendFarmersModePopup();
  }
}

/// Returns the seconds that maximum eco did not cover, during which the scores fall.
double SpendMaxEcoTime(PlayerData& player, double seconds) {
  if (!GameManager::MaxEco()) return seconds;
  // With 100 s of maximum eco left and 250 s skipped, this is -150: the negative time is stored,
  // MaxEco reads it as over, and 150 s are returned. With 300 s left, 50 remain and 0 is returned.
  const double left = player.maxEcoTime.TotalSeconds() - seconds;
  player.maxEcoTime = TimeSpan::FromSeconds(left);
  return std::max(0.0, -left);
}

/// Skipped offers soon come round again, so whole laps are left out: centuries cost no more than days.
void SkipOffers(PlayerData& player, double count) {
  std::vector<int> passed;
  for (; count > 0; --count) {
    if (const auto before = std::ranges::find(passed, player.CurrentBundle); before != passed.end()) {
      // Say the offers passed are 4, 1, 2, 3, offer 1 has come up again and 7 steps remain. The
      // lap is 3 long, 7 mod 3 is 1, and one place after offer 1 stands offer 2. This relies on
      // each offer always being followed by the same one.
      const auto lap = static_cast<double>(passed.end() - before);
      player.CurrentBundle = before[static_cast<int>(std::fmod(count, lap))];
      return;
    }
    passed.push_back(player.CurrentBundle);
    player.UpdateCurrentBundle(false);
  }
}

// With a cooldown of 100, 30 left and 250 skipped, the counter falls to -220, three cycles have
// ended, and it restarts at -220 + 300 = 80 with three offers passed over.
void RunOfferCycle(PlayerData& player, double seconds) {
  player.BundleCounter -= seconds;
  if (player.BundleCounter < kOfferEnd) {
    const double cooldown = FarmSettings::SpecialOffersCooldown;
    // Adding the small limit makes a counter of exactly 0 count as one ended cycle; without it the
    // rounding would give none.
    const double ended = std::ceil((kOfferEnd - player.BundleCounter) / cooldown);
    player.BundleCounter = std::min(cooldown, player.BundleCounter + ended * cooldown);
    player.SpecialOffersAvailable = false;
    SkipOffers(player, ended);
  }
  UIManager::Instance()->ShowSpecialOffersButton();
}

}  // namespace

// A first launch that was never paused has no earlier moment to count from, so nothing is skipped.
void GameManager::SkipLastTime(bool fromStart) {
  PlayerData& player = *PlayerData::Instance();
  if (player.FirstLaunch && !player.Paused) return;
  lastAbsenceTime = DateTime::UtcNow().SecondsSince(player.LastTime);
  SkipTime(lastAbsenceTime, false, fromStart);
  player.Paused = false;
  justStarted = false;
}

void GameManager::SkipTime(double seconds, bool booster, bool fromStart) {
  // Written as a negation so that NaN is turned away as well as zero and the negative span left by
  // a clock set back.
  if (!(seconds > 0)) return;
  PlayerData& player = *PlayerData::Instance();
  const bool absence = !booster;
  if (absence) RunDownTimers(player, seconds);
  // Only an absence has its income capped. The eco scores and the offers still see the full time,
  // so a long absence goes on costing eco after it has stopped earning.
  const double incomeSeconds = absence ? std::min<double>(seconds, LudrelStorageManager::IncomeSeconds()) : seconds;
  const double ecoSeconds = SpendMaxEcoTime(player, seconds);
  if (absence) {
    for (BonusController* each : BonusManager::Boosters()) each->SkipTime(static_cast<float>(seconds), fromStart);
  }
  // The sum starts from zero before the plots are advanced, unless a multiplication of it is
  // pending or loading is under way. The pending flag holds for one step only.
  if (!MultiplyStartIncome && !LoadInProgress) autoprogresIncomSumOnStart = 0;
  MultiplyStartIncome = false;
  for (IncomeMaker* plot : Plots()) plot->SkipTime(seconds, incomeSeconds, ecoSeconds, booster, fromStart);
  if (absence) RunOfferCycle(player, seconds);
  Log("TIME SKIPPED");
}

RollingNumber GameManager::SkipTimeIncome(double seconds) const {
  RollingNumber sum;
  for (const IncomeMaker* plot : UnlockedPlots()) sum += plot->SkipTimeIncome(seconds);
  return sum;
}

// Works from all earnings so far plus the estimate, so the result is the total number of shares,
// not just those the skipped time would add.
RollingNumber GameManager::CalculateSkipTimeShares(double seconds) const {
  return CalculateShares(PlayerData::Instance()->Earnings + SkipTimeIncome(seconds));
}

// The two cases answer in different units. Without time it is a multiplier: 50 shares at strength
// 0.02 give 2. With time it is a gain in percentage points: 100 shares held and 50 calculated give
// (150 - 100) * 0.02 * 100 = 100.
RollingNumber GameManager::CalculateSkipTimeSharesBonus(double seconds) const {
  const RollingNumber strength = PlayerData::Instance()->GetSharesIncomeMultiplier();
  if (seconds <= 0) return 1 + CalculateCurrentShares() * strength;
  const RollingNumber held = PlayerData::Instance()->GetMoney(GameCurrency::Shares);
  return ((held + CalculateSkipTimeShares(seconds)) * strength - RollingNumber::Max(held, 0) * strength) * 100;
}

}  // namespace ludrel
