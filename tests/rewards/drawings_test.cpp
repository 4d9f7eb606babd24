/*
 * Covers the collection of drawings: boxes that are opened for pieces, pieces that fill sets, and
 * sets that discover plants, raise income and change the cards. Most tests start from
 * SaveWithBoxes and then either tap through the box popups or append generated pieces straight to
 * GainedDrawings. ExpectOrderedSets replays the level rules over a whole collection. Because
 * pieces are handed out in a fixed order of types and levels, the tests can predict when a set is
 * completed.
 */
#include <set>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "features/drawings/card_controller.h"
#include "features/drawings/puzzle_manager.h"
#include "features/drawings/runtime_texture_slicer.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using enum AdditionalBonusLevel;
using testing::ElementsAre;
using testing::IsEmpty;

Json SaveWithBoxes(int boxes) {
  Json save = FarmSave(9);
  save["DrawingsCount"] = Amount(boxes);
  // As on a farm whose plots were bought: each first grade is discovered.
  for (const std::string plant : {"Coal", "Geo", "Wind", "Oil", "Heat", "Gas", "Hydro", "Sun", "Nuke"}) {
    for (const char grade : {'1', '2', '3'}) {
      const std::string type = plant + grade;
      // First grades get two full sets of four, Locked and Unlocked, and the others just the
      // Locked one. The next pieces therefore go towards discovering a second grade, starting with
      // Coal2.
      for (int piece = 0; piece < (grade == '1' ? 8 : 4); ++piece) {
        save["GainedDrawings"][type].push_back(
            {{"IncomeMakerType", type}, {"Position", piece % 4}, {"Level", piece < 4 ? "Locked" : "Unlocked"}});
      }
    }
  }
  return save;
}

double Boxes(Game& game) { return ValueOf(game.Player()["DrawingsCount"]); }

// Skips boxes and popups. Each piece must be stored before the next is generated, as the generator
// works from what the collection already holds.
void StoreNextPiece() {
  const Drawing piece = Drawing::Generate(true);
  PlayerData::Instance()->GainedDrawings[piece.IncomeMakerType].push_back(piece);
}

/// Sets follow in order, each with every position once, and only the last may be incomplete.
void ExpectOrderedSets(const std::string& type, const std::vector<Drawing>& pieces) {
  // This is the piece expected next. Once the held positions fill the current set, it moves up a
  // level, or at Platinum up a tier, where PlatinumLevel starts at 0. A set left incomplete is
  // accepted at the end, since nothing checks the size of the last one.
  Drawing set{type, 0, Locked, 0};
  std::set<int> held;
  for (const Drawing& piece : pieces) {
    if (std::ssize(held) == set.PuzzlePositionCount()) {
      held.clear();
      if (set.Level == Platinum) {
        ++set.PlatinumLevel;
      } else {
        set.Level = static_cast<AdditionalBonusLevel>(static_cast<int>(set.Level) + 1);
      }
    }
    // Pieces may arrive in any position order, so the position is copied before the comparison.
    // The range and duplicate checks below cover it instead.
    set.Position = piece.Position;
    ASSERT_EQ(piece, set);
    ASSERT_TRUE(piece.Position >= 0 && piece.Position < set.PuzzlePositionCount());
    ASSERT_TRUE(held.insert(piece.Position).second);
  }
}

TEST(Drawings, FourBoxesDiscoverTheSecondCoalPlant) {
  Game game;
  game.WithSave(SaveWithBoxes(4)).LaunchHere();
  game.Tap("DrawButton", 1.2);
  // The first tap has already opened one of the four boxes, so three are left. Each further piece
  // leaves Coal2 undiscovered until the fourth fills its set, when the boxes are used up too.
  for (int left = 3; left > 0; --left) {
    EXPECT_TRUE(game.Shows("unknown plant"));
    EXPECT_FALSE(PlayerData::Instance()->GetIncomeMakerPuzzleStatus("Coal2"));
    EXPECT_EQ(Boxes(game), left);
    game.Tap("Drawings.Next", 1.2);
  }
  EXPECT_TRUE(game.Shows("Coal Works discovered!"));
  EXPECT_TRUE(PlayerData::Instance()->GetIncomeMakerPuzzleStatus("Coal2"));
  EXPECT_FALSE(game.CanPress("Drawings.Next"));

  game.ClosePopups();
  // Called directly, since no button offers it any more. Without a box it must neither open a
  // popup nor push the count below zero.
  GameManager::Instance()->OpenShoeBox();
  EXPECT_THAT(game.Popups(), IsEmpty()) << "a piece was drawn without a box";
  EXPECT_EQ(Boxes(game), 0);
  EXPECT_TRUE(game.CanPress("Plot1") && game.CanPress("QuestsButton"));
}

TEST(Drawings, AGrantedPieceCostsNoBoxAndStaysABoxBehindAnotherPopup) {
  Game game;
  game.WithSave(SaveWithBoxes(0)).LaunchHere();
  const std::vector<Drawing>& pieces = PlayerData::Instance()->GainedDrawings.at("Coal2");
  GameManager::Instance()->GenerateNewCard();
  // The piece is stored and shown at once, taking Coal2 from 4 to 5 while the boxes stay at 0.
  EXPECT_THAT(game.Popups(), ElementsAre("PuzzlePopup"));
  EXPECT_EQ(pieces.size(), 5u);
  EXPECT_EQ(Boxes(game), 0);

  game.ClosePopups();
  game.Tap("QuestsButton");
  // With the quests open the card cannot be shown, so the grant is kept as a box and no piece is
  // stored.
  GameManager::Instance()->GenerateNewCard();
  EXPECT_EQ(pieces.size(), 5u);
  EXPECT_EQ(Boxes(game), 1);
}

TEST(Drawings, TheNextBoxButtonOverTheShopLeavesTheShopUsable) {
  Game game;
  game.WithSave(SaveWithBoxes(2)).LaunchHere();
  game.Tap("MainMenuButton", 1.5);
  GameManager::Instance()->GenerateNewCard();
  game.Tap("Drawings.Next");
  EXPECT_EQ(Boxes(game), 2);
  // The drawing popup must leave nothing behind that blocks the shop's close button or the farm's
  // DrawButton.
  game.Tap("Shop.Close", 1.5);
  EXPECT_TRUE(game.CanPress("DrawButton"));
}

TEST(Drawings, EveryThirdWatchedVideoGivesABox) {
  Game game;
  game.WithSave(SaveWithBoxes(0)).Launch();
  const auto openOrders = [&game] {
    game.Tap("PuzzleButton");
    game.Tap("Drawings.Order");
  };
  openOrders();
  // A cancelled video must not count towards a box.
  game.Tap("Drawings.Watch", 1.5);
  game.Tap("Sheet.Cancel", 1.5);
  game.ClosePopups();
  EXPECT_EQ(game.Player()["DrawingParts"], 0);

  openOrders();
  // The third part completes a box and sets DrawingParts back to 0. The check at the top of each
  // round shows that no box came earlier.
  for (const int parts : {1, 2, 0}) {
    EXPECT_EQ(Boxes(game), 0);
    game.Tap("Drawings.Watch");
    game.WatchVideo();
    EXPECT_EQ(game.Player()["DrawingParts"], parts);
  }
  EXPECT_EQ(Boxes(game), 1);
  EXPECT_TRUE(game.CanPress("Drawings.Watch"));
}

TEST(Drawings, ACompletedBronzeSetDoublesItsPlotsIncome) {
  Game game;
  game.WithSave(SaveWithBoxes(1)).LaunchHere();
  const IncomeMaker& plot = *GameManager::GetIncomeMaker(1);
  while (PlayerData::Instance()->GainedDrawings.at(plot.Type).size() < 11) StoreNextPiece();
  // The type now has 11 pieces: 4 Locked, 4 Unlocked and 3 of 4 Bronze. The box opened next has to
  // bring the twelfth, so the income is read before it.
  const double before = plot.GetIncome(false, false).GetDoubleIfPossible();

  game.Tap("DrawButton", 1.2);
  EXPECT_TRUE(game.Shows("levels up!"));
  EXPECT_DOUBLE_EQ(plot.GetIncome(false, false).GetDoubleIfPossible(), 2 * before);
}

TEST(Drawings, ThousandsOfPiecesKeepTheSetsInOrderAndTheCardsRight) {
  Game game;
  game.WithSave(SaveWithBoxes(0)).LaunchHere();
  const auto& collection = PlayerData::Instance()->GainedDrawings;
  // Up to Gold a type has 30 pieces. This leaves Coal1 four pieces into its thirteenth Platinum tier.
  const size_t goal = 30 + 12 * 9 + 4;
  while (collection.at("Coal1").size() < goal) StoreNextPiece();
  // Coal1 comes first in each round of types, so the loop above stops when it alone has begun the
  // next tier; the others hold 142 - 4 = 138 pieces, exactly twelve full tiers.
  for (const auto& [type, pieces] : collection) {
    SCOPED_TRACE(type);
    EXPECT_EQ(pieces.size(), type == "Coal1" ? goal : goal - 4);
    ExpectOrderedSets(type, pieces);
  }

  game.Tap("PuzzleButton");
  PuzzleManager::Instance()->UpdateAllCards();
  game.Wait(1);
  ASSERT_EQ(PuzzleManager::Instance()->Cards.size(), 27u);
  for (const Ref<CardController>& card : PuzzleManager::Instance()->Cards) {
    const std::string& type = card->IncomeMaker();
    SCOPED_TRACE(type);
    EXPECT_EQ(card->IM_Level->Content(), "Platinum 12");
    EXPECT_EQ(card->Grid3Back->ActiveSelf(), type == "Coal1");
    for (int cell = 0; cell < 9; ++cell) {
      // Tiers count from 0, so 12 marks the unfinished thirteenth, while the card names the last
      // complete one, 12. Cells held in that tier turn grey, which can happen on Coal1's card
      // alone.
      const bool inNextTier = std::ranges::count(collection.at(type), Drawing{type, cell, Platinum, 12}) > 0;
      EXPECT_EQ(card->BackImages9[cell]->color, inNextTier ? Color::Grey() : Color::White());
      EXPECT_EQ(card->BackImages9[cell]->sprite, RuntimeTextureSlicer::SliceTexture("back-platinum", 3, cell));
      EXPECT_TRUE(card->Images9[cell]->sprite);
    }
  }
}

TEST(Drawings, ACardNamesItsLastCompleteLevel) {
  Game game;
  game.WithSave(SaveWithBoxes(0)).LaunchHere();
  // Index 1 has to be the card of Coal2, whose pieces are counted here.
  CardController& card = *PuzzleManager::Instance()->Cards.at(1);
  const std::vector<Drawing>& pieces = PlayerData::Instance()->GainedDrawings.at("Coal2");
  const struct {
    size_t pieces;
    const char* level;
    int hiders;
  } cases[] = {{4, "Undiscovered", 4}, {7, "Undiscovered", 1}, {8, "Discovered", 0}, {10, "Discovered", 0},
               {20, "Bronze", 0},      {21, "Silver", 0},      {38, "Gold", 0},      {39, "Platinum 1", 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.pieces);
    while (pieces.size() < expected.pieces) StoreNextPiece();
    card.UpdateSprites();
    EXPECT_EQ(card.IM_Level->Content(), expected.level);
    EXPECT_EQ(std::ranges::count_if(card.Hiders, [](const auto& hider) { return hider->Enabled(); }), expected.hiders);
    EXPECT_EQ(card.PlatinumLevelImage->ActiveSelf(), expected.pieces == 39);
  }
}

}  // namespace
}  // namespace ludrel
