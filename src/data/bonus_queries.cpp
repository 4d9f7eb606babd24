/*
 * Answers questions about the bonus lists, chiefly which milestones a number of units has reached
 * and which items the shop can offer. The helpers filter copies or scan in place, so the shared
 * static lists stay unchanged. Shop queries run in stages: OnOffer filters by currency and player
 * state, CheapestFirst sorts for some of them, and Take may cut the result. The current and next
 * milestone lookups rely on ascending lists.
 */
#include <algorithm>
#include <iterator>

#include "core/player_data.h"
#include "data/bonus.h"
#include "engine/base/random.h"

namespace ludrel {
namespace {

using List = Bonus::List;

// The list comes in by value, so erasing works on a copy and keeps the order of what is left.
template <typename Test>
List Where(List bonuses, Test test) {
  std::erase_if(bonuses, [&](const Bonus* bonus) { return !test(*bonus); });
  return bonuses;
}

template <typename Test>
Bonus* FirstWhere(const List& bonuses, Test test) {
  const auto found = std::ranges::find_if(bonuses, [&](const Bonus* bonus) { return test(*bonus); });
  return found == bonuses.end() ? nullptr : *found;
}

template <typename T>
bool Holds(const std::vector<T>& values, T value) {
  return std::ranges::find(values, value) != values.end();
}

// The product starts at 1, so nothing reached means no change. Values of 2 at 25 units and 3 at 50
// give 6 for 60 units.
template <typename Number>
Number ProductOfReached(const List& milestones, int units, BonusType type) {
  Number product = 1;
  for (const Bonus* milestone : milestones) {
    if (milestone->Milestone <= units && milestone->Type == type) product *= milestone->Value;
  }
  return product;
}

// The empty list is static because a reference to it is returned. Callers then get a factor of 1
// for a kind without milestones.
const List& MilestonesOfKind(std::string_view kind) {
  static const List kNone;
  const auto found = Bonus::TypeMilestones.find(kind);
  return found == Bonus::TypeMilestones.end() ? kNone : found->second;
}

/// The shop items in these currencies that pass the test and are still on offer, in table order.
template <typename Test>
List OnOffer(const std::vector<GameCurrency>& currencies, bool include_locked_boxes, Test test) {
  return Where(Bonus::BuyItems, [&](const Bonus& item) {
    if (!Holds(currencies, item.Currency) || !test(item)) return false;
    if (item.IsExclusive && PlayerData::Instance()->HasGainedBonus(item.id)) return false;
    // An item for shoe boxes must be unlocked unless the caller asks for locked ones too.
    return include_locked_boxes || !item.IsForShoeBoxes() || item.IsUnlocked();
  });
}

// Equal prices keep their table order. Prices are compared as plain numbers, whatever the
// currency.
List CheapestFirst(List items) {
  std::ranges::stable_sort(items, [](const Bonus* a, const Bonus* b) { return a->Price < b->Price; });
  return items;
}

// The count applies only with at most one currency; with two or more, the whole list comes back. A
// negative count gives an empty list.
List Take(List items, const std::vector<GameCurrency>& currencies, int count) {
  if (currencies.size() <= 1 && count < std::ssize(items)) items.resize(std::max(count, 0));
  return items;
}

List OfTypes(const std::vector<GameCurrency>& currencies, int count, const std::vector<BonusType>& types,
             bool include_locked_boxes) {
  const auto wanted = [&](const Bonus& item) { return Holds(types, item.Type); };
  return Take(OnOffer(currencies, include_locked_boxes, wanted), currencies, count);
}

}  // namespace

// Keeps the last reached entry in list order: with milestones at 25, 50 and 100, 60 units give 50
// and 10 units give 0.
int Bonus::GetCurrentMilestoneForArea(int area, int units) {
  int current = 0;
  for (const Bonus* milestone : AreaMilestones.at(area)) {
    if (milestone->Milestone <= units) current = milestone->Milestone;
  }
  return current;
}

// With milestones at 25, 50 and 100, 60 units give 100; 150 units are past the end and also give
// 100. The area needs at least one milestone, since back() has no meaning on an empty list.
int Bonus::GetNextMilestoneForArea(int area, int units) {
  const List& milestones = AreaMilestones.at(area);
  const Bonus* next = FirstWhere(milestones, [&](const Bonus& bonus) { return bonus.Milestone > units; });
  return (next ? next : milestones.back())->Milestone;
}

Bonus* Bonus::GetCurrentMilestoneBonusForArea(int area, int units) {
  return FirstWhere(AreaMilestones.at(area), [&](const Bonus& bonus) { return bonus.Milestone == units; });
}

List Bonus::GetMilestoneBonusesForArea(int area, int units) {
  return Where(AreaMilestones.at(area), [&](const Bonus& bonus) { return bonus.Milestone <= units; });
}

List Bonus::GetAreaMilestoneBonusesByType(int area, int units, BonusType type) {
  return Where(GetMilestoneBonusesForArea(area, units), [&](const Bonus& bonus) { return bonus.Type == type; });
}

float Bonus::GetMilestoneIncomeMultiplierForArea(int area, int units) {
  return ProductOfReached<float>(AreaMilestones.at(area), units, BonusType::MultiplyIncome);
}

RollingNumber Bonus::GetMilestoneIncomeMultiplierForIncomeMaker(std::string_view incomeMakerType, int units) {
  return ProductOfReached<double>(MilestonesOfKind(incomeMakerType), units, BonusType::MultiplyIncome);
}

float Bonus::GetMilestoneTimeCutForArea(int area, int units) {
  return ProductOfReached<float>(AreaMilestones.at(area), units, BonusType::DecreaseTime);
}

float Bonus::GetMilestoneTimeCutForIncomeMaker(std::string_view type, int units) {
  return ProductOfReached<float>(MilestonesOfKind(type), units, BonusType::DecreaseTime);
}

List Bonus::GetAvailableBuyBonuses(const std::vector<GameCurrency>& processedCurrencies, int bonusCount,
                                   const std::vector<BonusType>& excludeForMainCurrency, bool includeLockedBoxes) {
  const auto wanted = [&](const Bonus& item) {
    // Excluded types are held back only among items sold for Coins. Storage items go before the
    // cut, so they take up no places.
    return !item.IsForStorage() && !(item.Currency == GameCurrency::Coins && Holds(excludeForMainCurrency, item.Type));
  };
  return Take(CheapestFirst(OnOffer(processedCurrencies, includeLockedBoxes, wanted)), processedCurrencies, bonusCount);
}

List Bonus::GetAvailableBuyBonuses(GameCurrency processedCurrency, int bonusCount,
                                   const std::vector<BonusType>& exclude, bool includeLockedBoxes) {
  const std::vector<GameCurrency> currencies = {processedCurrency};
  const auto wanted = [&](const Bonus& item) { return !Holds(exclude, item.Type); };
  // Here the cut comes before storage items are dropped, so the result can be shorter than
  // bonusCount.
  return ExcludeStorageBonuses(
      Take(CheapestFirst(OnOffer(currencies, includeLockedBoxes, wanted)), currencies, bonusCount));
}

List Bonus::GetFilteredBuyBonuses(const std::vector<GameCurrency>& processedCurrencies, int bonusCount,
                                  const std::vector<BonusType>& filter, bool includeLockedBoxes) {
  return ExcludeStorageBonuses(OfTypes(processedCurrencies, bonusCount, filter, includeLockedBoxes));
}

List Bonus::GetFilteredStorageBonuses(const std::vector<GameCurrency>& processedCurrencies, int bonusCount,
                                      const std::vector<BonusType>& filter, bool includeLockedBoxes) {
  const auto is_full_storage = [](const Bonus* bonus) { return bonus->Type == BonusType::MaximizeStorage; };
  if (std::ranges::any_of(PlayerData::Instance()->GainedBonuses(), is_full_storage)) return {};
  return OfTypes(processedCurrencies, bonusCount, filter, includeLockedBoxes);
}

List Bonus::ExcludeStorageBonuses(List bonuses) {
  return Where(std::move(bonuses), [](const Bonus& bonus) { return !bonus.IsForStorage(); });
}

Bonus* Bonus::GetBonusByBonusObject(std::string_view type) {
  // An empty name is refused, or it would match a bonus whose own object name is empty.
  return FirstWhere(ObjectBonuses, [&](const Bonus& bonus) {
    return bonus.Milestone == 0 && bonus.AdditionalType == AdditionalBonusLevel::None && !type.empty() &&
           bonus.ForBonusObject == type;
  });
}

Bonus* Bonus::GetRandomFacebookBonus() {
  const bool has_shares = PlayerData::Instance()->GetMoney(GameCurrency::Shares) > 0;
  // A MultiplyShares gift is left out for a player without shares, as multiplying zero gives zero.
  const List gifts =
      Where(FacebookItems, [&](const Bonus& gift) { return has_shares || gift.Type != BonusType::MultiplyShares; });
  return gifts.at(Random::Range(0, static_cast<int>(gifts.size())));
}

}  // namespace ludrel
