/*
 * Chooses an item's picture by its currency first, and then by its type, value or id. The currency
 * has to come first because one type can have different pictures: AddStorageSeconds is
 * icon_sharesboost_1h for shares and icon_sharesboost_4h for bucks. The names sit in constant
 * tables, and a key without a row gives an empty name.
 */
#include "features/shop/shop_manager.h"

#include <map>

#include "data/bonus.h"

namespace ludrel {
namespace {

using enum BonusType;

template <typename Key>
using Icons = std::map<Key, std::string>;

const Icons<BonusType> kCoinIcons = {
    {AutoProgress, "worker"},
    {DecreaseTime, "icon_decreaseTime"},
    {DecreasePrice, "icon_goodDeal"},
    {MultiplyIncome, "icon_bucksboost"},
    {SharesStrength, "icon_sharesboost"},
    {AddDrawings, "icon_draw"},
};
const Icons<BonusType> kShareIcons = {
    {DecreasePrice, "icon_goodDeal"},           {MultiplyIncome, "icon_bucksboost"},
    {SharesStrength, "icon_sharesboost"},       {AddUnits, "icon_hireworkers"},
    {AddStorageSeconds, "icon_sharesboost_1h"}, {AddStoragePercents, "icon_sharesboost_5_percents"},
};
const Icons<BonusType> kBuckIcons = {
    {MultiplyIncome, "icon_bucksboost"},        {NewCard, "icon_goldenshoebox"},
    {CollectShares, "icon_exchange"},           {AddDrawings, "icon_drawings"},
    {AddStorageSeconds, "icon_sharesboost_4h"}, {AddStoragePercents, "icon_sharesboost_25_percents"},
    {MaximizeStorage, "icon_sharesboost_max"},
};
// The keys are seconds, for 4 hours, 24 hours and 7 days. They are matched exactly, which works
// because a float holds these whole numbers without rounding; 14401 would find nothing.
const Icons<float> kTimeSkipIcons = {{14400, "icon_timer4"}, {86400, "icon_timer24"}, {604800, "icon_timer7"}};
const Icons<std::string> kPackIcons = {
    {"cash.0001", "icon_bucksFew"},  {"cash.0002", "icon_bucksSheaf"}, {"cash.0003", "icon_bucksPile"},
    {"cash.0004", "icon_bucksCase"}, {"cash.0005", "icon_bucksSafe"},
};

// `Key` is deduced from both arguments, so the item's field must have exactly the key type of the
// table.
template <typename Key>
std::string Lookup(const Icons<Key>& icons, const Key& key) {
  const auto found = icons.find(key);
  return found == icons.end() ? "" : found->second;
}

}  // namespace

std::string ShopManager::GetBonusSpriteName(const Bonus& item) {
  switch (item.Currency) {
    case GameCurrency::Coins:
    case GameCurrency::Shares:
      // An income multiplier tied to one area is settled before the tables are asked; with ForArea
      // at 0 it falls through to icon_bucksboost.
      if (item.Type == MultiplyIncome && item.ForArea != 0) return "coins";
      return Lookup(item.Currency == GameCurrency::Coins ? kCoinIcons : kShareIcons, item.Type);
    case GameCurrency::Bucks:
      return item.Type == SkipTime ? Lookup(kTimeSkipIcons, item.Value) : Lookup(kBuckIcons, item.Type);
    case GameCurrency::RealMoney:
      return item.Type == AddBucks ? Lookup(kPackIcons, item.id) : "";
  }
  // Reached just by a currency value outside the four cases.
  return "";
}

}  // namespace ludrel
