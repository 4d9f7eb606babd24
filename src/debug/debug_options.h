/// The developer's commands: each pokes the running game, so that long stretches of play are reached in seconds. The
/// debug console shows them as buttons by category, and the driver runs them by name. Nothing else calls them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/routine/routine.h"
#include "shell/popups/popup_type.h"

namespace ludrel {

/// Keeps nothing of its own. The commands change the live player state, which reaches the save file at the game's next
/// save point; the timed ones run as routines of the game controller, and end with it.
class DebugOptions {
 public:
  struct Command {
    std::string_view category;
    std::string_view name;
    void (DebugOptions::*run)();
  };

  /// Every command, in the order of this class.
  static std::span<const Command> Commands();
  /// Null for a name that is not a command.
  static const Command* Find(std::string_view name);

  // "PlaneBonus"
  void ShowPlane();
  // "DailyRewards"
  void SkipDaily24Hours();
  void SkipDaily1Hour();
  void ConvertEcoTimeToSeconds();
  // "Achievements.ReachPlayerLevel"
  void ReachPlayerLevel_20() { SetPlayerLevel(20); }
  void ReachPlayerLevel_50() { SetPlayerLevel(50); }
  void ReachPlayerLevel_81() { SetPlayerLevel(81); }
  // "Achievements.BuyUpgrades"
  void Buy_100_UpgradesForCoins() { BuyUpgrades(100, GameCurrency::Coins, GainCoinsIncome); }
  void Buy_100_UpgradesForStocks() { BuyUpgrades(100, GameCurrency::Shares, GainSharesIncome); }
  // "Achievements.CompleteHarvests"
  void Complete_10_Harvests() { DoHarvests(10); }
  void Complete_50_Harvests() { DoHarvests(50); }
  void Complete_100_Harvests() { DoHarvests(100); }
  // "Achievements.HireWorkersToAllPlants"
  void Hire_100_WorkersToAllPlants() { HireWorkersToAllPlants(100); }
  void Hire_800_WorkersToAllPlants() { HireWorkersToAllPlants(800); }
  void Hire_1000_WorkersToAllPlants() { HireWorkersToAllPlants(1000); }
  void Hire_2000_WorkersToAllPlants() { HireWorkersToAllPlants(2000); }
  void Hire_3000_WorkersToAllPlants() { HireWorkersToAllPlants(3000); }
  void Hire_4000_WorkersToAllPlants() { HireWorkersToAllPlants(4000); }
  // "OpenDrawings"
  void Open_1000_DrawingsVisual() { StartOpening(1000); }
  void Open_300_DrawingsVisual() { StartOpening(300); }
  void Open_100_DrawingsVisual() { StartOpening(100); }
  void Open_9_DrawingsVisual() { StartOpening(9); }
  void Open_4_DrawingsVisual() { StartOpening(4); }
  // "AddDrawings"
  void Add_500_DrawingsVisual() { AddDrawings(500); }
  void Add_300_DrawingsVisual() { AddDrawings(300); }
  void Add_100_DrawingsVisual() { AddDrawings(100); }
  // "Cheats"
  void ResetHarvestCounter();
  void SetSendGiftCooldown60sec() { SetGiftsCooldown(60); }
  void SetSendGiftCooldown5sec() { SetGiftsCooldown(5); }
  void ResetAllSendGiftCooldown();
  void ResetRateMe();
  void ShowDailyDoublePopup();
  void SpendAllCoin();
  void Gain1000Coin();
  // "Application"
  void IsFbProfileLoaded();

 private:
  using GainIncomeMethod = void (*)(RollingNumber income);

  /// Raises the experience to the start of `level`, with the rewards of each level on the way; never lowers it.
  static void SetPlayerLevel(int level);
  /// Buys upgrades of `currency`, each paid for with `gainIncomeMethod` first, until more than `maxCount` are owned or
  /// a round of the shop finds nothing more to buy.
  static void BuyUpgrades(int maxCount, GameCurrency currency, GainIncomeMethod gainIncomeMethod);
  static void GainCoinsIncome(RollingNumber income);
  static void GainSharesIncome(RollingNumber income);
  /// Plays whole harvest cycles until `maxCount` have been done in all.
  static void DoHarvests(int64_t maxCount);
  /// Tops the plots of areas 1 to 8 up to an eighth of `maxCnt` workers each, and the last one up to `maxCnt` in all.
  static void HireWorkersToAllPlants(int maxCnt);
  /// Unlocks plots, their price granted first, until `count` are unlocked.
  static void BuildPlants(int count);
  static void BuildAllPlants();
  /// Grants the price of the first box of drawings that is sold for coins, and buys it.
  static void BuyDrawing();
  static void SetGiftsCooldown(double cooldown);
  static void StartOpening(int64_t count);
  static void AddDrawings(int count);

  static Routine HarvestRound(int64_t maxHarvestsLeft);
  /// Waits for the popup to be shown, and presses its main button.
  static Routine CloseHarvestPopup(PopupType type);
  /// Waits for the payout of the harvest to come and go.
  static Routine WaitForNextRound();
  /// `visual` changes nothing; with `cheat`, a box is bought whenever none is left.
  static Routine OpenDrawings(int64_t count, bool visual, bool cheat);
  static Routine OpenDrawingRound(bool visual);
};

}  // namespace ludrel
