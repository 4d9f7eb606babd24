// The rules of the player state, against the shipped catalogue.
#include "core/player_data.h"

#include "core/game_manager.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/tables/rows.h"
#include "shell/scene_loader.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using enum BonusType;
using enum GameCurrency;
using testing::ElementsAre;

// Begin stops one second after the start, when the state is loaded. A test that needs the farm
// itself waits for it with WaitForFarm.
class PlayerState : public testing::Test {
 protected:
  PlayerData& Begin(const Json& save = FarmSave(2)) {
    game.WithSave(save).StartHere().Wait(1);
    return *PlayerData::Instance();
  }

  // Hands the player a bonus made up on the spot, so the sums below do not depend on the
  // catalogue. Area 0 means every area.
  static Bonus* Gain(std::string id, BonusType type, GameCurrency currency, float value, int area = 0) {
    Bonus* bonus = Bonus::Keep({});
    std::tie(bonus->id, bonus->Type, bonus->Currency, bonus->Value, bonus->ForArea) =
        std::tie(id, type, currency, value, area);
    PlayerData::Instance()->GainBonus(bonus);
    return bonus;
  }

  Game game;
};

double Value(RollingNumber amount) { return amount.GetDoubleIfPossible(); }

TEST_F(PlayerState, BonusesCombineByTheirKindAndOnlyPaidOnesOutliveTheRound) {
  PlayerData& player = Begin();
  EXPECT_EQ(player.GetBucksIncomeMultiplier(false), 1);
  EXPECT_EQ(player.GetBucksIncomeMultiplier(true), 0);
  Gain("a", DecreasePrice, Coins, 0.9f);
  Gain("b", DecreasePrice, Shares, 0.8f);
  Gain("c", DecreasePrice, Coins, 0.5f, 5);
  Gain("d", MultiplyIncome, Bucks, 2);
  Gain("e", MultiplyIncome, Bucks, 3);
  Gain("f", MultiplyIncome, Bucks, 7, 2);
  Gain("g", MultiplyIncome, Coins, 3);
  Gain("h", SharesStrength, Shares, 0.01f);
  Gain("i", AddStorageSeconds, Shares, 60);
  // Two boxes come in under one id, for different currencies, and the exchange counter must end at
  // 1.
  Gain("box", AddDrawings, Coins, 1);
  Gain("box", AddDrawings, Bucks, 1);

  // Price cuts multiply: 0.9 * 0.8 = 0.72, and area 5 halves that with its own cut.
  EXPECT_FLOAT_EQ(player.GetPriceCutForArea(1), 0.72f);
  EXPECT_FLOAT_EQ(player.GetPriceCutForArea(5), 0.36f);
  // Multipliers bought with bucks add up instead, 2 + 3 = 5, and the 7 that belongs to area 2
  // stays out of the sum.
  EXPECT_EQ(player.GetBucksIncomeMultiplier(false), 5);
  EXPECT_DOUBLE_EQ(Value(player.GetIncomeMultiplierForArea(1)), 3);
  // The coin bonus of 3 holds everywhere, and area 2 multiplies it by its own 7. The 2 and the 3
  // bought with bucks for all areas are not part of this figure.
  EXPECT_DOUBLE_EQ(Value(player.GetIncomeMultiplierForArea(2)), 21);
  EXPECT_NEAR(Value(player.GetSharesIncomeMultiplier()), 0.03, 1e-8);
  EXPECT_EQ(player.GetExtraStorageSeconds(), 60);
  EXPECT_EQ(player.BoxForCurrencyExchangeCounter, 1);
  Gain("j", MaximizeStorage, Coins, 1);
  // The maximum fills the storage up to exactly one day, whatever was added before, so the 60
  // seconds do not come on top.
  EXPECT_EQ(player.GetExtraStorageSeconds() + DbManager::LudrelStorageSeconds(), 86400);

  player.FinishRound();
  // The multipliers bought with bucks stay, and so do the two storage bonuses, though shares and
  // coins paid for them. The boxes go.
  EXPECT_THAT(player.GainedBonusIds, ElementsAre("d", "e", "f", "i", "j"));
  EXPECT_EQ(player.GetPriceCutForArea(5), 1);
}

TEST_F(PlayerState, OnlyTheBestCompleteSetOfDrawingsCounts) {
  PlayerData& player = Begin(LateGameSave());
  // One piece short of its best set, Coal2 falls back to silver and a multiplier of 4; an
  // incomplete set adds nothing.
  player.GainedDrawings["Coal2"].pop_back();
  player.GainedDrawings["Coal3"].resize(7);

  EXPECT_EQ(player.GetDrawingBonusMultiplier("Coal1"), 7);
  EXPECT_EQ(player.GetDrawingBonusMultiplier("Coal2"), 4);
  // A kind that the catalogue does not know gets the neutral multiplier.
  EXPECT_EQ(player.GetDrawingBonusMultiplier("Steam9"), 1);
  EXPECT_EQ(player.GetIncomeMakerPuzzleLevel("Coal2"), AdditionalBonusLevel::Silver);
  EXPECT_TRUE(player.GetIncomeMakerActualStatus("Coal2"));
  EXPECT_FALSE(player.GetIncomeMakerActualStatus("Coal3"));
  EXPECT_EQ(player.GetUnlockedIncomeMakersCount(AdditionalBonusLevel::Gold, 0), 25);
}

TEST_F(PlayerState, ALevelPaysOnceHoweverManyArePassed) {
  PlayerData& player = Begin();
  player.SetExpirience(DbManager::GetStartXpForLevel(2));
  EXPECT_DOUBLE_EQ(Value(player.GetMoney(Bucks)), 215);
  // Passes three levels in one call and must add 15 bucks once, from 215 to 230. The extra point
  // stays within the level, and SetExpirienceOnly pays nothing.
  player.SetExpirience(DbManager::GetStartXpForLevel(5));
  player.SetExpirience(player.Expirience() + 1);
  player.SetExpirienceOnly(DbManager::GetStartXpForLevel(9));
  EXPECT_DOUBLE_EQ(Value(player.GetMoney(Bucks)), 230);
  // The rewards raise the balance but do not count as earned bucks.
  EXPECT_TRUE(player.BucksEarnings.IsZero());
}

TEST_F(PlayerState, TheOfferWalkSkipsOwnedBundlesAndEndsWhenAllAre) {
  PlayerData& player = Begin();
  const auto& graph = DbManager::HotOfferDataFullGraph;
  const HotOfferDataNode& next = graph.at(graph.at(player.CurrentBundle).AfterSkipNextId);
  // The bundle next in line is already owned, so the walk has to go on to the one behind it.
  player.PermanentBonusesBought.insert(Bonus::Bundles.at(next.BundleId)->id);
  player.UpdateCurrentBundle(false);
  EXPECT_EQ(player.CurrentBundle, next.AfterSkipNextId);

  // With everything owned no bundle is left to stop at, and the walk must still come to an end.
  for (const Bonus* bundle : Bonus::Bundles) player.PermanentBonusesBought.insert(bundle->id);
  player.UpdateCurrentBundle(true);
  EXPECT_TRUE(player.IsBundleAlreadyBought());

  // From an hour up the text shows hours and minutes, so 3661 loses its last second; below that it
  // shows minutes and seconds, 247 being 4 * 60 + 7.
  for (const auto& [seconds, text] : {std::pair{43200, "12:00"}, {3661, "01:01"}, {247, "04:07"}}) {
    player.BundleCounter = seconds;
    EXPECT_EQ(player.ExternelBundleCounterString(), text);
  }
}

TEST_F(PlayerState, ABundlesLastingMemberIsFoundAgainOnLoading) {
  Begin();
  Bonus* member = Bonus::Bundles.at(1)->Bundle.at(0);
  // The shared catalogue entry is changed to a time cut, an effect that can be read back from a
  // second PlayerData.
  member->Type = DecreaseTime;
  member->Value = 0.5;

  PlayerData loaded;
  // The unknown id comes first, so Init must pass over it and still reach the member, which is
  // found inside its bundle.
  loaded.GainedBonusIds = {"no such bonus", member->id};
  loaded.Init();
  EXPECT_EQ(loaded.GetTimeCutForArea(1), 0.5);
}

TEST_F(PlayerState, AResetKeepsThePaidBundlesAndNothingOfTheOldGame) {
  Json save = LateGameSave();
  save["GainedBonusIds"].push_back("offer.003");
  Begin(save);
  game.WaitForFarm();
  // Without a backup at this point, its absence after the reset would prove nothing.
  ASSERT_TRUE(game.Folder().Has("SaveData.bak"));

  PlayerData::Reset();
  EXPECT_FALSE(game.Folder().Has("SaveData.bak"));
  SceneLoader::Instance()->RestartGame();
  game.Wait(25, 20);

  // The backup is checked like the live state, because a damaged save gives way to it and would
  // bring the old game back.
  for (const Json& player : {game.Player(), Json::parse(game.Folder().Read("SaveData.bak"))}) {
    EXPECT_EQ(player["GainedBonusIds"], Json::array({"offer.003"}));
    EXPECT_EQ(player["PermanentBonusesBought"], Json::array({"offer.003"}));
    EXPECT_EQ(player["IncomeMakers"], Json::array());
    EXPECT_EQ(ValueOf(player["Money"]["Shares"]), 0);
  }
  EXPECT_THAT(game.Popups(), ElementsAre("FirstTime"));
  // The farm has its nine plots again, although the saved list of bought ones is empty.
  EXPECT_EQ(GameManager::Plots().size(), 9);
  EXPECT_FALSE(SceneLoader::resetInProgress);
}

TEST(Economy, AmountsAreWholeNumbersOrScientificWithACapitalE) {
  EconomyDataRow row;
  // Spaces around a number and a leading plus are accepted; a space inside it is not.
  row._InitialProfit = " 1500 ";
  row._InitialPrice = "1.25E9";
  // The largest signed 64-bit number still passes, and the one after it is among the bad values.
  row._UnlockPrice = "9223372036854775807";
  for (const char* bad : {"", "2.5", "1e6", "9223372036854775808", "1 000"}) {
    row._EcoPrice = bad;
    EXPECT_THROW(IncomeMakerEconomy{row}, CellError) << bad;
  }
  row._EcoPrice = "+7";
  const IncomeMakerEconomy economy(row);
  EXPECT_DOUBLE_EQ(Value(economy.BasicIncome), 1500);
  EXPECT_DOUBLE_EQ(Value(economy.BasicPrice), 1.25e9);
  EXPECT_DOUBLE_EQ(Value(economy.EcoPrice), 7);
}

}  // namespace
}  // namespace ludrel
