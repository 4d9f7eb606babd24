/*
 * Checks the wording that players read: single terms looked up by key, and sentences put together
 * from an item's currency, type, value and area. Hand-made items pin down how figures are rounded
 * and turned into percentages or hours. The items really on sale then go through the same
 * functions, in search of placeholders and gaps. An item without a wording yields a text with
 * NotLocalized in it rather than an error, so the tests look for that marker.
 */
#include "data/bonus.h"
#include "shell/tf.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

Bonus Item(GameCurrency currency, BonusType type, float value, int area = 0) {
  Bonus item;
  item.Currency = currency;
  item.Type = type;
  item.Value = value;
  item.ForArea = area;
  return item;
}

TEST(Wording, ATermIsFoundWithOrWithoutItsPrefixAndAMissingOneIsNamed) {
  Game game;
  // No.Such is looked up on purpose below, and has to be announced to the game first.
  game.StartHere().Tolerate("No.Such");
  EXPECT_EQ(TF::Get("Hud.Shop"), "Shop");
  EXPECT_EQ(TF::Get("Locale/Hud.Shop"), "Shop");
  EXPECT_EQ(TF::Get("No.Such"), "Key does not exist: No.Such");
}

TEST(Wording, DescriptionsCarryTheItemsFigures) {
  using enum GameCurrency;
  using enum BonusType;
  Game game;
  game.WithSave(FarmSave(1)).LaunchHere();
  // The table is built after the launch because its first row looks up a term. Figures are not all
  // treated alike: a price factor of 0.75 reads as 25% off, while a time value of 0.75 reads as
  // 75%. 9000 s are 2.5 hours and are worded as 2 h. 14400 s have a wording and 14400.5 s have
  // none, so skipped time must match exactly.
  const std::pair<Bonus, std::string> cases[] = {
      {Item(Coins, MultiplyIncome, 3, 3), TF::Get("Plots.Wind1")},
      {Item(Shares, MultiplyIncome, 2.5f), "2.5"},
      {Item(Coins, DecreasePrice, 0.75f, 1), "25%"},
      {Item(Coins, DecreaseTime, 0.75f), "75%"},
      {Item(Bucks, AddStorageSeconds, 9000), "2 h"},
      {Item(Shares, AddStoragePercents, 0.05f), "5%"},
      {Item(Bucks, SkipTime, 14400), "4 hours"},
      {Item(Bucks, SkipTime, 14400.5f), "NotLocalizedYet T_T"},
      {Item(Shares, AutoProgress, 0, 1), "NotLocalizedYet T_T"},
  };
  for (const auto& [item, part] : cases) EXPECT_THAT(TF::GetShopItemDescription(item), HasSubstr(part));
  // An item for no particular area, ForArea being 0, gets an empty text here.
  EXPECT_EQ(TF::ForProfit(Item(Coins, MultiplyIncome, 2)), "");
}

TEST(Wording, EverythingOnSaleIsWordedInFull) {
  Game game;
  game.LaunchHere();
  // Rejects the placeholder, braces left from an unfilled parameter, a figure with four or more
  // decimals, and an empty text.
  const auto worded = Not(ContainsRegex("NotLocalized|[{}]|\\.[0-9]{4}|^$"));
  for (const Bonus::List* list : {&Bonus::BuyItems, &Bonus::IAPItems}) {
    for (const Bonus* item : *list) {
      EXPECT_THAT(TF::GetShopItemDescription(*item), worded) << item->id;
      if (item->Currency != GameCurrency::Bucks) continue;
      EXPECT_THAT(TF::GetThankForItemBought(*item), worded) << item->id;
    }
  }
  for (const Bonus* bundle : Bonus::Bundles) EXPECT_THAT(TF::GetThankForSpecialOffer(*bundle), worded) << bundle->id;
}

}  // namespace
}  // namespace ludrel
