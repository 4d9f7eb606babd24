// What the player does with coins, shares and bucks.
#include "bot/bot.h"
#include "bot/planner.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"

namespace ludrel {
namespace {

/// Costs so little of what is held that it needs no thought.
bool IsSmallChange(const Bonus& item) { return item.Price.GetDoubleIfPossible() <= 0.08 * Held(item.Currency); }

/// The first item in the catalogue that is still for sale, or null.
const Bonus* OnSale(GameCurrency currency, BonusType type) {
  const auto item = std::ranges::find_if(Bonus::BuyItems, [=](const Bonus* bonus) {
    return bonus->Currency == currency && bonus->Type == type &&
           !(bonus->IsExclusive && PlayerData::Instance()->HasGainedBonus(bonus->id));
  });
  return item == Bonus::BuyItems.end() ? nullptr : *item;
}

}  // namespace

void Bot::Buy(const ShoppingList& list) {
  for (const Bonus* upgrade : list.upgrades) {
    if (!BuyItem("Tab.Coins", *upgrade)) break;
  }
  hand_.ReturnToFarm();
  if (list.plot != 0) hand_.Press(PlotName(list.plot));
  for (const auto& [mode, counts] : {std::pair{FarmMode::Build, list.units}, {FarmMode::Eco, list.eco}}) {
    if (counts.empty() || !hand_.Enter(mode)) continue;
    for (const auto& [area, count] : counts) hand_.Repeat(area, count);
  }
  hand_.ReturnToFarm();
  purchases_ += !list.Empty();
}

bool Bot::BuyItem(const std::string& tab, const Bonus& item) {
  if (!MainMenuManager::IsActive) {
    if (!hand_.Press("MainMenuButton")) return false;
    hand_.Wait(0.6);
    tab_ = "Tab.Coins";
  }
  if (tab != tab_ && !hand_.Press(tab)) return false;
  tab_ = tab;
  const double before = Held(item.Currency);
  if (!hand_.Press("Slot." + item.id, 1)) return false;
  hand_.Settle();
  return PlayerData::Instance()->HasGainedBonus(item.id) || Held(item.Currency) < before;
}

// Every share spent is income lost, so only the first upgrade is worth a large part of them.
void Bot::SpendShares() {
  if (!PlayerData::Instance()->Reached(TutorEvent::IncreaseAll3x)) return;
  for (auto shelf = ShelfFront(GameCurrency::Shares); !shelf.empty(); shelf = ShelfFront(GameCurrency::Shares)) {
    const Bonus& item = *shelf.front();
    const bool triples = item.IsGlobal() && item.Value >= 3 && item.CanBeBought();
    if (!(triples || IsSmallChange(item)) || !BuyItem("Tab.Shares", item)) break;
  }
  for (const BonusType type : {BonusType::AddStorageSeconds, BonusType::AddStoragePercents}) {
    const Bonus* item = OnSale(GameCurrency::Shares, type);
    if (item && IsSmallChange(*item)) BuyItem("Tab.Storage", *item);
  }
  hand_.ReturnToFarm();
}

void Bot::BuyExtras() {
  if (!TutorialManager::finishedTutorial()) return;
  const Bonus& box = *OnSale(GameCurrency::Coins, BonusType::AddDrawings);
  while (IsSmallChange(box) && BuyItem("Tab.ShoeBox", box)) continue;
  const Bonus& income = *OnSale(GameCurrency::Bucks, BonusType::MultiplyIncome);
  if (income.CanBeBought()) BuyItem("Tab.Bucks", income);
  hand_.ReturnToFarm();
}

// A young farm is sold only for three times the shares held; the longer a round drags on, the less will do.
bool Bot::HarvestIsDue() const {
  if (!PlayerData::Instance()->Reached(TutorEvent::Eco50) || !GameManager::CanHarvest()) return false;
  const double days = (Now() - roundStart_) / 86400;
  const double wanted = Held(GameCurrency::Shares) * std::clamp(1 / days, 0.25, 3.0);
  return Now() - roundStart_ > 600 && GameManager::CalculateCurrentShares().GetDoubleIfPossible() > wanted;
}

}  // namespace ludrel
