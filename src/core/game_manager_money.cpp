// The one door through which coins, shares and bucks enter and leave the purse.
#include <algorithm>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/play_services_util.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Hands out a reference into the player's data, so callers change the balance in place. Whoever
// needs the old value must copy it first.
RollingNumber& Purse(GameCurrency currency) { return PlayerData::Instance()->Money[currency]; }

// The balance stops at zero: with 5 held and a price of 8, 0 is left and the missing 3 are not
// reported. Callers that care must compare the price beforehand.
void Take(GameCurrency currency, RollingNumber price) {
  RollingNumber& held = Purse(currency);
  held = RollingNumber::Max(held - price, 0);
}

void RefreshCounters() {
  if (const Ref<UIManager> hud = UIManager::Instance()) hud->UpdateIncome();
}

// Has to run after the balance has changed, so that the price displays are updated against the new
// amount. Locked plots are included.
void RefreshPlotPrices() {
  for (IncomeMaker* plot : GameManager::Plots()) {
    plot->IncomeUI->UpdateMoneyDependencies(plot->CurrentUnitPrice(), plot->EcoPrice);
  }
}

/// Whether the shop, once the tutorial has introduced it, shows an affordable coin item that passes the test.
bool AnyAffordable(auto test) {
  if (!PlayerData::Instance()->Reached(TutorEvent::Gain900)) return false;
  const RollingNumber coins = Purse(GameCurrency::Coins);
  return std::ranges::any_of(BuyItemController::Controllers, [&](const Ref<BuyItemController>& slot) {
    // A slot may be gone or may not have an item yet; both count as not affordable.
    const Bonus* item = slot ? slot->Item : nullptr;
    return item && item->Currency == GameCurrency::Coins && coins >= item->Price && test(*item);
  });
}

// An item for area 0 is tied to no plot and always passes. Any other item needs its own plot to
// exist and be unlocked.
bool IsOfUse(const Bonus& item) {
  const IncomeMaker* plot = GameManager::GetIncomeMaker(item.ForArea);
  return item.ForArea == 0 || (plot && plot->Unlocked);
}

// Eco50 is left out here because TellTutorialOfIncome handles that step through UpdateEcoMode;
// after Finish there is nothing left to complete.
void TryFinishTutorStep() {
  const TutorEvent step = TutorialManager::currentTutorialEvent();
  if (step != TutorEvent::Finish && step != TutorEvent::Eco50) TutorialManager::Instance()->TryFinishTutorStep(false);
}

// The current step is asked for anew at each check, not kept in a variable, so a step that changes
// during these calls is noticed.
void TellTutorialOfIncome() {
  TutorialManager& tutorial = *TutorialManager::Instance();
  tutorial.UpdateUnlockArea();
  if (TutorialManager::currentTutorialEvent() == TutorEvent::Eco50) tutorial.UpdateEcoMode(true);
  if (TutorialManager::currentTutorialEvent() == TutorEvent::BuyDraw) tutorial.UpdateMainMenu(false);
  TryFinishTutorStep();
}

// Adds up what `amount` returns for each unlocked plot. With none unlocked the result is a default
// RollingNumber.
RollingNumber SumOverUnlocked(auto amount) {
  RollingNumber sum;
  for (const IncomeMaker* plot : GameManager::UnlockedPlots()) sum += amount(*plot);
  return sum;
}

}  // namespace

bool GameManager::ShopHasAffordableItem() {
  return AnyAffordable([](const Bonus&) { return true; });
}

// Adds coins to the purse and to three running totals, then updates whatever depends on the
// balance. The prices, the alert and the tutorial come after the addition because they need the
// new amount.
void GameManager::GainIncome(RollingNumber income) {
  PlayerData& player = *PlayerData::Instance();
  PlayServicesUtil::Instance()->UpdateLoginStatus();
  BonusManager::OnAddIncome(income);

  // A copy, not a reference, since the balance is about to grow.
  const RollingNumber before = Purse(GameCurrency::Coins);
  player.Earnings += income;
  player.SessionEarnings += income;
  player.LifetimeEarnings += income;
  Purse(GameCurrency::Coins) += income;

  UIManager& hud = *UIManager::Instance();
  // Alerts only for items that this income brought within reach. With 90 coins, an income of 20
  // and a price of 100, the alert shows; the next income finds 110 before it and stays quiet about
  // that item.
  if (AnyAffordable([&](const Bonus& item) { return before < item.Price && IsOfUse(item); })) hud.MainMenu->ShowAlert();
  RefreshPlotPrices();
  hud.SessionEarnings->SetText(player.Earnings.ToString());
  TellTutorialOfIncome();
}

// For a gift the counters are not redrawn here, so the giver decides when the new amount appears.
void GameManager::GainShares(RollingNumber income, bool isGift) {
  Purse(GameCurrency::Shares) += income;
  if (!isGift) RefreshCounters();
}

// BucksEarnings grows with each gain and SpendBucks leaves it alone, so it tracks what was earned,
// not what is held. The achievement check is skipped when there is no manager instance.
void GameManager::GainBucks(RollingNumber income, bool isGift) {
  Purse(GameCurrency::Bucks) += income;
  PlayerData::Instance()->BucksEarnings += income;
  if (Instance()) UpdateAchievementStatus(AchievementType::GainBucks);
  if (!isGift) RefreshCounters();
}

// The price is taken first, as all the later steps read the reduced balance. The alert stays while
// any coin item is affordable, even one for a locked area, which is a looser test than the one
// GainIncome uses to raise it.
void GameManager::SpendMoney(RollingNumber price) {
  Take(GameCurrency::Coins, price);
  RefreshPlotPrices();
  RefreshCounters();
  TryFinishTutorStep();
  if (!ShopHasAffordableItem()) UIManager::Instance()->MainMenu->HideAlert();
}

void GameManager::SpendBucks(RollingNumber price) {
  Take(GameCurrency::Bucks, price);
  RefreshCounters();
}

void GameManager::SpendShares(RollingNumber price) {
  Take(GameCurrency::Shares, price);
  RefreshCounters();
}

RollingNumber GameManager::GetAllIncome() {
  return SumOverUnlocked([](const IncomeMaker& plot) { return plot.IncomeSum; });
}

// Together with GetAllIncomeWithAutoprogress this splits GetAllIncome in two: each unlocked plot
// adds its sum to exactly one of them and an empty number to the other.
RollingNumber GameManager::GetAllIncomeWithoutAutoprogress() {
  return SumOverUnlocked(
      [](const IncomeMaker& plot) { return plot.AutoProgress() ? RollingNumber() : plot.IncomeSum; });
}

RollingNumber GameManager::GetAllIncomeWithAutoprogress() {
  return SumOverUnlocked(
      [](const IncomeMaker& plot) { return plot.AutoProgress() ? plot.IncomeSum : RollingNumber(); });
}

// Plots without autoprogress count as nothing, however much they have ready.
RollingNumber GameManager::GetIncomeInSecond() {
  return SumOverUnlocked(
      [](const IncomeMaker& plot) { return plot.AutoProgress() ? plot.GetIncomeInSecond() : RollingNumber(); });
}

void GameManager::MultiplyIncomeOnce(float multiplier) {
  for (IncomeMaker* plot : Plots()) plot->MultiplyIncomeSum(multiplier);
}

// Pays only the difference, as the stored amount counts as already paid. With 100 stored and a
// multiplier of 3, it stores 300 and adds 200 coins. A later call multiplies the raised amount, so
// a further 2 stores 600 and adds 300.
void GameManager::MultiplyAutoprogresIncomSumOnStart(float multiplier) {
  const RollingNumber paid = autoprogresIncomSumOnStart;
  autoprogresIncomSumOnStart = paid * multiplier;
  GainIncome(autoprogresIncomSumOnStart - paid);
  UIManager::Instance()->Accounting->UpdateCoinUI();
}

}  // namespace ludrel
