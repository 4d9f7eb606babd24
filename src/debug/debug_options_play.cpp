// The commands that play the game for the developer: building, buying, hiring, harvesting and opening boxes.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/income_maker_economy.h"
#include "debug/debug_options.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"

namespace ludrel {
namespace {

// Taps given to each unlocked plot in one harvest round.
constexpr int kHarvestTaps = 5;
// Serves both as the highest area that gets a share and as the divisor of the total, so the two
// stay in step.
constexpr int kHiringAreas = 8;
// The least number of plots HarvestRound wants unlocked. It is no upper limit: plots unlocked
// beyond it are tapped as well.
constexpr int kPlotsToHarvest = 6;

bool Shown(const Ref<FarmPopup>& popup) { return popup && popup->node().ActiveInHierarchy(); }

// Read afresh on each call, because purchases change it. BuyUpgrades makes sure the currency has
// an entry before it calls this.
RollingNumber BoughtCount(GameCurrency currency) { return PlayerData::Instance()->BoughtItemsCount[currency]; }

// The null test must stay first, as the others read the item. Boxes of drawings are left to
// BuyDrawing, and an exclusive item is passed over once the player has it.
bool Skipped(const Bonus* item, GameCurrency currency) {
  return !item || item->Currency != currency || item->Type == BonusType::AddDrawings ||
         (item->IsExclusive && PlayerData::Instance()->HasGainedBonus(item->id));
}

}  // namespace

// Plots unlocked earlier count toward the mark: with 4 open and a count of 6, two more are opened.
// The number is read again before each plot, so unlocks made by this loop are seen at once.
void DebugOptions::BuildPlants(int count) {
  if (GameManager::IncomeInstances().empty()) return;
  for (IncomeMaker* plot : GameManager::Plots()) {
    if (GameManager::IncomeMakersCount() >= count) return;
    if (plot->Unlocked) continue;
    GameManager::GainIncome(plot->Economy().MoneyToUnlock);
    plot->Unlock(true);
  }
}

void DebugOptions::BuildAllPlants() { BuildPlants(static_cast<int>(GameManager::IncomeInstances().size())); }

// Plots are all built first. A currency without an entry in the bought counts ends the call before
// anything is built or granted.
void DebugOptions::BuyUpgrades(int maxCount, GameCurrency currency, GainIncomeMethod gainIncomeMethod) {
  if (!PlayerData::Instance()->BoughtItemsCount.contains(currency)) return;
  BuildAllPlants();
  const RollingNumber most = maxCount;
  // The mark has to be passed, not just reached: with 100, a count of exactly 100 still goes round
  // once more.
  while (BoughtCount(currency) <= most) {
    const RollingNumber before = BoughtCount(currency);
    for (const Ref<BuyItemController>& slot : BuyItemController::Slots(BuyItemController::Controllers)) {
      if (!slot || Skipped(slot->Item, currency)) continue;
      // One pass over the slots can cross the mark midway, so it is tested before each purchase
      // too. The break leaves only the inner loop, and the refresh below still runs.
      if (BoughtCount(currency) > most) break;
      // The price is granted right before the purchase, so buying does not depend on what the
      // player had saved.
      gainIncomeMethod(slot->Item->Price);
      slot->Buy();
    }
    BuyItemController::RefreshSingleCurrency(currency, {}, {}, true);
    // The shop may have nothing left that can be bought, and the count would then never pass the mark.
    if (BoughtCount(currency) == before) return;
  }
}

// For 800 the share is 100. If eight plots, one in each area, have 1 worker each, the first seven
// are raised to 100. At the eighth the sum is 701 and only 99 remain, less than a share, so the
// loop stops and the last line adds those 99, giving 800.
void DebugOptions::HireWorkersToAllPlants(int maxCnt) {
  if (GameManager::IncomeInstances().empty()) return;
  BuildAllPlants();
  const int share = maxCnt / kHiringAreas;
  int64_t total = 0;
  for (const IncomeMaker* plot : GameManager::Plots()) {
    total += plot->UnitsCount;
    // Workers are counted over plots of every area here, and nobody is hired if there are already
    // more than asked for.
    if (total > maxCnt) return;
  }
  int64_t sum = 0;
  IncomeMaker* last = nullptr;
  for (IncomeMaker* plot : GameManager::Plots()) {
    // Set before the area test, so the remainder may go to a plot outside the areas that get
    // shares.
    last = plot;
    if (plot->Area < 1 || plot->Area > kHiringAreas) continue;
    sum += plot->UnitsCount;
    if (maxCnt - sum < share) break;
    if (plot->UnitsCount < share) {
      const int missing = share - plot->UnitsCount;
      plot->AddUnits(missing);
      sum += missing;
    }
  }
  // Also covers what the division drops: 100 gives shares of 12, and eight plots raised to 12 make
  // 96, which leaves 4 for the last plot.
  if (last && maxCnt - sum > 0) last->AddUnits(static_cast<int>(maxCnt - sum));
}

// Stops after one purchase. If no slot holds a box sold for coins, nothing is granted or bought.
void DebugOptions::BuyDrawing() {
  for (const Ref<BuyItemController>& slot : BuyItemController::Slots(BuyItemController::Controllers)) {
    const Bonus* item = slot ? slot->Item : nullptr;
    if (!item || item->Type != BonusType::AddDrawings || item->Currency != GameCurrency::Coins) continue;
    GameManager::GainIncome(item->Price);
    return slot->Buy();
  }
}

// The target is a total over the player's history: with 7 rounds done, a call for 10 starts a
// routine of 3. The call itself returns without waiting for them.
void DebugOptions::DoHarvests(int64_t maxCount) {
  const int64_t done = PlayerData::Instance()->HarvestRounds;
  if (done < maxCount) GameManager::Instance()->StartRoutine(HarvestRound(maxCount - done));
}

Routine DebugOptions::HarvestRound(int64_t maxHarvestsLeft) {
  constexpr PopupType kOffer = PopupType::PreHarvest, kSold = PopupType::Harvest;
  for (int64_t round = 0; round < maxHarvestsLeft; ++round) {
    BuildPlants(kPlotsToHarvest);
    GameManager::HarvestClick(true);
    co_await CloseHarvestPopup(kOffer);
    // The plots are copied into Refs because the taps below change the game while the loop runs.
    // Each Ref is tested again before every tap, so a plot that has gone is dropped.
    std::vector<Ref<IncomeMaker>> plots;
    for (IncomeMaker* plot : GameManager::UnlockedPlots()) plots.emplace_back(plot);
    for (const Ref<IncomeMaker>& plot : plots) {
      for (int tap = 0; tap < kHarvestTaps && plot; ++tap) plot->Touch(1);
    }
    co_await CloseHarvestPopup(kSold);
    co_await WaitForNextRound();
  }
}

Routine DebugOptions::CloseHarvestPopup(PopupType type) {
  co_await Seconds(GameManager::waitOneSecond);
  Ref<FarmPopup> popup = PopupManager::Find(type);
  while (!popup) {
    co_await Seconds(GameManager::waitOneSecond);
    popup = PopupManager::Find(type);
  }
  // The pause follows the check inside the loop, so a popup seen at the first look still gets two
  // seconds before its click. It is tested once more afterwards, since it may have gone in that
  // time.
  for (bool shown = false; !shown;) {
    shown = Shown(popup);
    co_await Seconds(GameManager::waitTwoSeconds);
  }
  if (popup) popup->OnClick();
  co_await Seconds(GameManager::waitOneSecond);
}

Routine DebugOptions::WaitForNextRound() {
  // Waiting first for the payout to become active matters: the second loop would otherwise end at
  // once, before it had opened. If no such popup is found, both loops are passed over and only the
  // closing pause remains.
  const Ref<FarmPopup> payout = PopupManager::Find(PopupType::PostHarvest);
  while (payout && !payout->IsActive) co_await Seconds(GameManager::waitOneSecond);
  while (payout && payout->IsActive) co_await Seconds(GameManager::waitOneSecond);
  co_await Seconds(GameManager::waitTwoSeconds);
}

void DebugOptions::StartOpening(int64_t count) {
  GameManager::Instance()->StartRoutine(OpenDrawings(count, true, true));
}

Routine DebugOptions::OpenDrawings(int64_t count, bool visual, bool cheat) {
  for (int64_t round = 0; round < count; ++round) {
    // Checked before each box, so boxes the player already has are used before any is bought.
    // Without `cheat`, running out ends the routine early.
    if (PlayerData::Instance()->DrawingsCount < 1) {
      if (!cheat) co_return;
      BuyDrawing();
      co_await Seconds(GameManager::waitOneSecond);
    }
    co_await OpenDrawingRound(visual);
  }
}

// Allows one extra second if no box has been counted yet, then opens regardless. The popup is
// looked up after the opening call, and closed one second after it is first seen on screen.
Routine DebugOptions::OpenDrawingRound(bool /*visual*/) {
  if (PlayerData::Instance()->DrawingsCount < 1) co_await Seconds(GameManager::waitOneSecond);
  GameManager::Instance()->OpenShoeBox();
  const Ref<FarmPopup> reveal = PopupManager::Find(PopupType::PuzzlePopup);
  for (bool shown = false; !shown;) {
    shown = Shown(reveal);
    co_await Seconds(GameManager::waitOneSecond);
  }
  PopupManager::Instance()->ClosePopup();
  co_await Seconds(GameManager::waitOneSecond);
}

}  // namespace ludrel
