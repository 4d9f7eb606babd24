// Which catalogue item each slot of the shop shows.

#include <algorithm>
#include <map>

#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"

namespace ludrel {
namespace {

using Slots = BuyItemController::Slots;
using Types = BuyItemController::Types;
using Currencies = std::vector<GameCurrency>;

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

// The type counts only while FilterBonus is on, so a slot without a filter matches no list, and
// neither does an empty list.
bool FiltersOneOf(const BuyItemController& slot, const Types& types) {
  return slot.FilterBonus && Contains(types, slot.FilterBonusType);
}

bool ExcludesOneOf(const BuyItemController& slot, const Types& types) {
  return slot.ExcludeBonus && Contains(types, slot.ExcludeBonusType);
}

template <typename Test>
Slots SlotsWhere(Test test) {
  // Works on a copy, so Controllers keeps its slots, and the result stays in creation order.
  Slots slots = BuyItemController::Controllers;
  std::erase_if(slots, [&](const auto& slot) { return !test(*slot); });
  return slots;
}

// SetBonuses deals items in the order of the slots, so Number decides who gets the first one;
// equal numbers keep creation order. Storage slots are left to RefreshStorageMenu.
Slots OrdinarySlotsByNumber(Slots slots) {
  std::ranges::stable_sort(slots, {}, [](const auto& slot) { return slot->Number; });
  return BuyItemController::ExcludeStorageControllers(std::move(slots));
}

bool Cheaper(const Bonus* a, const Bonus* b) { return a->Price < b->Price; }

// Keeps what can be bought, cheapest first. With four such items and three slots, the dearest is
// dropped.
Bonus::List StoreItems(int count) {
  Bonus::List items = Bonus::IAPItems;
  std::erase_if(items, [](const Bonus* item) { return !item->CanBeBought(); });
  std::ranges::stable_sort(items, Cheaper);
  if (std::ssize(items) > count) items.resize(count);
  return items;
}

/// Fills the slots of exactly `currencies` from the first of these currencies that has anything to offer.
void FillStorageGroup(const Currencies& currencies, const Types& types) {
  const Slots slots = SlotsWhere([&](const BuyItemController& slot) {
    // This comparison respects order, unlike the one in Refresh: a slot listing bucks before
    // shares does not match shares before bucks.
    return slot.ProcessedCurrencies == currencies && FiltersOneOf(slot, types);
  });
  Bonus::List items;
  for (const GameCurrency currency : currencies) {
    // A later currency is asked only while nothing has been found, so the items of two currencies
    // are not mixed.
    if (items.empty()) items = Bonus::GetFilteredStorageBonuses({currency}, std::ssize(slots), types, true);
  }
  BuyItemController::SetBonuses(slots, items);
}

/// What the slot at `position` of its group shows; null hides it.
Bonus* Pick(const BuyItemController& slot, size_t position, Bonus::List items) {
  // This applies to random and cheapest slots too: with two items, the third slot of a group is
  // hidden.
  if (position >= items.size()) return nullptr;
  if (!slot.IsMinimumIndicative && !slot.Random) return items[position];

  // The list is a copy, so trimming it does not affect the slots that follow. They may therefore
  // show the same item.
  std::erase_if(items, [&](const Bonus* item) { return item->Currency != slot.OwnCurrency(); });
  if (items.empty()) return nullptr;
  // Tested before the random choice, so it wins when a slot has both flags.
  if (slot.IsMinimumIndicative) return *std::ranges::min_element(items, Cheaper);

  // Items that can be bought are preferred. If there are none, the others stay in the draw, so the
  // slot still shows something.
  if (std::ranges::any_of(items, &Bonus::CanBeBought)) {
    std::erase_if(items, [](const Bonus* item) { return !item->CanBeBought(); });
  }
  return items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void BuyItemController::Refresh(const Currencies& processedCurrencies, const std::optional<Types>& filter,
                                const Types& excludeForMainCurrency, bool includeLockedBoxes) {
  const Slots slots = OrdinarySlotsByNumber(SlotsWhere([&](const BuyItemController& slot) {
    // The order of currencies does not matter, but the set must be the same: a coins slot is not
    // filled by a call for coins and shares. No filter accepts the slot, while a filter that is
    // present but empty accepts none. A slot that excludes one of the given types stays only if
    // its own currency is coins.
    return std::ranges::is_permutation(slot.ProcessedCurrencies, processedCurrencies) &&
           (!filter || FiltersOneOf(slot, *filter)) &&
           (!ExcludesOneOf(slot, excludeForMainCurrency) || slot.OwnCurrency() == GameCurrency::Coins);
  }));
  const int count = std::ssize(slots);
  // For store items the filter only narrows the slots; the items themselves are not filtered.
  if (Contains(processedCurrencies, GameCurrency::RealMoney)) {
    SetBonuses(slots, StoreItems(count));
  } else if (filter) {
    SetBonuses(slots, Bonus::GetFilteredBuyBonuses(processedCurrencies, count, *filter, includeLockedBoxes));
  } else {
    SetBonuses(slots,
               Bonus::GetAvailableBuyBonuses(processedCurrencies, count, excludeForMainCurrency, includeLockedBoxes));
  }
}

void BuyItemController::RefreshSingleCurrency(GameCurrency currency, const Types& filter, const Types& exclude,
                                              bool includeLockedBoxes) {
  const Slots slots = OrdinarySlotsByNumber(SlotsWhere([&](const BuyItemController& slot) {
    // Here the slot's own currency counts, so a slot for coins and shares with Number 1 is filled
    // by a call for coins. Exclusion also works the other way round than in Refresh: a given list
    // selects the slots that exclude one of its types.
    return slot.OwnCurrency() == currency && (filter.empty() || FiltersOneOf(slot, filter)) &&
           (exclude.empty() || ExcludesOneOf(slot, exclude));
  }));
  const int count = std::ssize(slots);
  if (currency == GameCurrency::RealMoney) {
    // One item is requested per slot at most; slots left without one are hidden by SetBonuses.
    SetBonuses(slots, StoreItems(count));
  } else if (!filter.empty()) {
    // When a filter is given, exclude has only chosen the slots and plays no part in choosing the
    // items.
    SetBonuses(slots, Bonus::GetFilteredBuyBonuses({currency}, count, filter, includeLockedBoxes));
  } else {
    SetBonuses(slots, Bonus::GetAvailableBuyBonuses(currency, count, exclude, includeLockedBoxes));
  }
}

// The three groups serve different currency lists, so no slot is filled twice. The first group
// takes items for shares and falls back to bucks when there are none.
void BuyItemController::RefreshStorageMenu() {
  FillStorageGroup({GameCurrency::Shares, GameCurrency::Bucks}, {BonusType::AddStorageSeconds});
  FillStorageGroup({GameCurrency::Shares}, {BonusType::AddStoragePercents});
  FillStorageGroup({GameCurrency::Bucks}, {BonusType::AddStoragePercents, BonusType::MaximizeStorage});
}

void BuyItemController::SetBonuses(const Slots& allCtrls, const Bonus::List& bonuses) {
  // Slots that serve the same set of currencies form a group, and each group is dealt the items from the first on.
  std::map<Currencies, size_t> dealt;
  for (const auto& slot : allCtrls) {
    Currencies group = slot->ProcessedCurrencies;
    // Sorting makes the key independent of order. Slots for coins, coins, and coins with shares
    // get positions 0, 1 and 0.
    std::ranges::sort(group);
    // The position moves on for each slot, even one that gets nothing or picks by another rule.
    Bonus* item = Pick(*slot, dealt[group]++, bonuses);
    if (item) slot->Init(item);
    // Must follow Init, which switches the node on. A locked shoe box item is therefore stored in
    // the slot but stays out of sight.
    if (!item || (item->IsForShoeBoxes() && !item->IsUnlocked())) slot->node().SetActive(false);
  }
}

Slots BuyItemController::ExcludeStorageControllers(Slots ctrls) {
  const Types storage = {BonusType::AddStorageSeconds, BonusType::AddStoragePercents, BonusType::MaximizeStorage};
  // A slot counts as a storage slot only through an active filter; a storage type set with
  // FilterBonus off does not remove it.
  std::erase_if(ctrls, [&](const auto& slot) { return FiltersOneOf(*slot, storage); });
  return ctrls;
}

}  // namespace ludrel
