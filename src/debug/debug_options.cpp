// The commands that act at once.
#include "debug/debug_options.h"

#include <algorithm>
#include <iterator>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/aircraft/aircraft_controller.h"
#include "features/shop/main_menu_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

using O = DebugOptions;

// The rows point at string literals and hold member pointers, so a caller needs a DebugOptions
// object to run one. Find takes the first row whose name matches, which is why a name must not
// appear twice, even under different categories.
constexpr DebugOptions::Command kCommands[] = {
    {"PlaneBonus", "ShowPlane", &O::ShowPlane},
    {"DailyRewards", "SkipDaily24Hours", &O::SkipDaily24Hours},
    {"DailyRewards", "SkipDaily1Hour", &O::SkipDaily1Hour},
    {"DailyRewards", "ConvertEcoTimeToSeconds", &O::ConvertEcoTimeToSeconds},
    {"Achievements.ReachPlayerLevel", "ReachPlayerLevel_20", &O::ReachPlayerLevel_20},
    {"Achievements.ReachPlayerLevel", "ReachPlayerLevel_50", &O::ReachPlayerLevel_50},
    {"Achievements.ReachPlayerLevel", "ReachPlayerLevel_81", &O::ReachPlayerLevel_81},
    {"Achievements.BuyUpgrades", "Buy_100_UpgradesForCoins", &O::Buy_100_UpgradesForCoins},
    {"Achievements.BuyUpgrades", "Buy_100_UpgradesForStocks", &O::Buy_100_UpgradesForStocks},
    {"Achievements.CompleteHarvests", "Complete_10_Harvests", &O::Complete_10_Harvests},
    {"Achievements.CompleteHarvests", "Complete_50_Harvests", &O::Complete_50_Harvests},
    {"Achievements.CompleteHarvests", "Complete_100_Harvests", &O::Complete_100_Harvests},
    {"Achievements.HireWorkersToAllPlants", "Hire_100_WorkersToAllPlants", &O::Hire_100_WorkersToAllPlants},
    {"Achievements.HireWorkersToAllPlants", "Hire_800_WorkersToAllPlants", &O::Hire_800_WorkersToAllPlants},
    {"Achievements.HireWorkersToAllPlants", "Hire_1000_WorkersToAllPlants", &O::Hire_1000_WorkersToAllPlants},
    {"Achievements.HireWorkersToAllPlants", "Hire_2000_WorkersToAllPlants", &O::Hire_2000_WorkersToAllPlants},
    {"Achievements.HireWorkersToAllPlants", "Hire_3000_WorkersToAllPlants", &O::Hire_3000_WorkersToAllPlants},
    {"Achievements.HireWorkersToAllPlants", "Hire_4000_WorkersToAllPlants", &O::Hire_4000_WorkersToAllPlants},
    {"OpenDrawings", "Open_1000_DrawingsVisual", &O::Open_1000_DrawingsVisual},
    {"OpenDrawings", "Open_300_DrawingsVisual", &O::Open_300_DrawingsVisual},
    {"OpenDrawings", "Open_100_DrawingsVisual", &O::Open_100_DrawingsVisual},
    {"OpenDrawings", "Open_9_DrawingsVisual", &O::Open_9_DrawingsVisual},
    {"OpenDrawings", "Open_4_DrawingsVisual", &O::Open_4_DrawingsVisual},
    {"AddDrawings", "Add_500_DrawingsVisual", &O::Add_500_DrawingsVisual},
    {"AddDrawings", "Add_300_DrawingsVisual", &O::Add_300_DrawingsVisual},
    {"AddDrawings", "Add_100_DrawingsVisual", &O::Add_100_DrawingsVisual},
    {"Cheats", "ResetHarvestCounter", &O::ResetHarvestCounter},
    {"Cheats", "SetSendGiftCooldown60sec", &O::SetSendGiftCooldown60sec},
    {"Cheats", "SetSendGiftCooldown5sec", &O::SetSendGiftCooldown5sec},
    {"Cheats", "ResetAllSendGiftCooldown", &O::ResetAllSendGiftCooldown},
    {"Cheats", "ResetRateMe", &O::ResetRateMe},
    {"Cheats", "ShowDailyDoublePopup", &O::ShowDailyDoublePopup},
    {"Cheats", "SpendAllCoin", &O::SpendAllCoin},
    {"Cheats", "Gain1000Coin", &O::Gain1000Coin},
    {"Application", "IsFbProfileLoaded", &O::IsFbProfileLoaded},
};

// Works on the player's own field through a reference, so repeated calls add up: 24 hours moves
// the time back 86400 seconds, and a following 1 hour makes it 90000. The hours are passed as a
// positive number and negated here. The text in `what` only goes to the log and does not affect
// the shift.
void MoveRewardTime(double hours, std::string_view what) {
  DateTime& time = PlayerData::Instance()->rewardedTime;
  time = time.AddSeconds(-hours * 3600);
  Log("Skipped {}. Now reward time is: {}", what, time.ToIso());
}

// The coin commands call this last, once the money has changed, so that the accounting display is
// refreshed from the new balance.
void RefreshCounters() { UIManager::Instance()->Accounting->UpdateUI(); }

}  // namespace

// The span looks into a constant table that lives as long as the program, so it may be kept, and
// pointers to its rows with it.
std::span<const DebugOptions::Command> DebugOptions::Commands() { return kCommands; }

// The match is exact, including case and underscores. The result points into the table itself, so
// there is nothing to release.
const DebugOptions::Command* DebugOptions::Find(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  return found == std::end(kCommands) ? nullptr : &*found;
}

// The Ref is taken and tested in one step, so the command does nothing while there is no aircraft
// controller.
void DebugOptions::ShowPlane() {
  if (const Ref<AircraftController> aircraft = AircraftController::Instance()) aircraft->ShowBonusPlane();
}

void DebugOptions::SkipDaily24Hours() { MoveRewardTime(24, "24 hours"); }

void DebugOptions::SkipDaily1Hour() { MoveRewardTime(1, "1 hour"); }

// Reuses the number of hours as a number of seconds: where Hours() gives 2, the span becomes 2
// seconds. The result overwrites its own source, so a second run starts from the shortened span
// and not from the former one.
void DebugOptions::ConvertEcoTimeToSeconds() {
  TimeSpan& time = PlayerData::Instance()->maxEcoTime;
  time = TimeSpan::FromSeconds(time.Hours());
}

void DebugOptions::ResetHarvestCounter() { PlayerData::Instance()->HarvestCounter = 0; }

// Gives each friend already in the map the current time as the end of the cooldown; friends
// without an entry get none. Iterating a tsl::ordered_map yields read-only values, so a new map is
// filled in the same order and moved into place. The time is read once, so the entries come out
// equal.
void DebugOptions::ResetAllSendGiftCooldown() {
  PlayerData& player = *PlayerData::Instance();
  const DateTime now = DateTime::Now();
  tsl::ordered_map<std::string, DateTime> counters;
  for (const auto& [friendId, end] : player.SendGiftCounters) counters[friendId] = now;
  player.SendGiftCounters = std::move(counters);
}

// The flag is cleared first, so that it already reads as not rated when the button is asked to
// show.
void DebugOptions::ResetRateMe() {
  PlayerData::Instance()->gameHasRate = false;
  UIManager::Instance()->RateMeButtonShow();
}

// The income is worked out at the moment of the call and handed to the popup as its single
// argument.
void DebugOptions::ShowDailyDoublePopup() {
  PopupManager::Instance()->ShowPopup(PopupType::PrePause, true, true, {GameManager::GetAllIncome()});
}

// The amount to spend is the whole coin balance, read just before it is spent, so the command
// needs no figure of its own.
void DebugOptions::SpendAllCoin() {
  GameManager::SpendMoney(PlayerData::Instance()->GetMoney(GameCurrency::Coins));
  RefreshCounters();
}

void DebugOptions::Gain1000Coin() {
  GameManager::GainIncome(1000);
  RefreshCounters();
}

// Changes nothing in the game; the answer is found only in the log.
void DebugOptions::IsFbProfileLoaded() {
  Log("FB profile loaded: {}", PlayerData::Instance()->fbProfile ? "True" : "False");
}

// Works through experience instead of writing a level. A player at level 30 is left alone by a
// call for 20, as is one already at 20, while a call for 50 sets the experience to what
// GetStartXpForLevel(50) returns.
void DebugOptions::SetPlayerLevel(int level) {
  PlayerData& player = *PlayerData::Instance();
  if (player.CurrentLevel() < level) player.SetExpirience(DbManager::GetStartXpForLevel(level));
}

void DebugOptions::GainCoinsIncome(RollingNumber income) { GameManager::GainIncome(income); }

// GainShares takes a second argument, so this wrapper gives it the one-argument shape that
// BuyUpgrades accepts as its way of granting money.
void DebugOptions::GainSharesIncome(RollingNumber income) { GameManager::GainShares(income, false); }

// Writes the shared setting only. Entries already in SendGiftCounters keep their end times;
// ResetAllSendGiftCooldown is the command that changes those.
void DebugOptions::SetGiftsCooldown(double cooldown) { FarmSettings::SendGiftCooldown = cooldown; }

// The cards are granted before the menu is updated, so that the menu can count them. Unlike
// StartOpening, this opens no box and finishes within the call.
void DebugOptions::AddDrawings(int count) {
  GameManager::GainCards(count);
  UIManager::Instance()->MainMenu->UpdateCardMenu();
}

}  // namespace ludrel
