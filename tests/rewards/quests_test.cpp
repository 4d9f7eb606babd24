/*
 * Plays the quest feature through a Game driver that loads a prepared save, taps named targets and
 * reads the player state back as JSON. Tests that start with LaunchHere also call the game's own
 * classes, such as GameManager and QuestsManager, while those that use Launch work through the
 * driver alone. QuestSaveGame supplies the plot and the coins that claims and eco holds start
 * from. Hours pass by moving the clock or by relaunching with an offset, so an hour's hold needs
 * no real hour.
 */
#include "core/game_manager.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "features/quests/quest_item_view.h"
#include "features/quests/quests_manager.h"
#include "features/quests/quests_popup.h"
#include "shell/popups/popup_manager.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first plot has the units for its first quest, and eco well above the 5 that its first hold asks for an hour.
Json QuestSaveGame() {
  Json save = FarmSave(6);
  save["IncomeMakers"][0]["UnitsCount"] = 50;
  save["IncomeMakers"][0]["ecoScore"] = 40;
  save["Money"] = {{"Coins", Amount(1000)}};
  return save;
}

double Money(Game& game, const char* currency) { return ValueOf(game.Player()["Money"][currency]); }

// The manager's order is kept, so callers can match with ElementsAre and thereby check the order
// of the rows too.
std::vector<std::string> IdsIn(EQuestVisualState state) {
  std::vector<std::string> ids;
  const auto shown = QuestsManager::Instance()->GetCheckQuestsForShow();
  for (const auto& quest : shown.at(state)) ids.push_back(quest->questId);
  return ids;
}

TEST(Quests, AnAreaOffersOneQuestOfEachKindAndShowsTheNext) {
  Game game;
  game.WithSave(FarmSave(1)).LaunchHere();
  EXPECT_THAT(IdsIn(EQuestVisualState::Available), ElementsAre("workershire_1", "visitstock_1", "keepeco_1"));
  const std::vector<std::string> next = IdsIn(EQuestVisualState::NotAvailable);
  // The sum is 19 waiting quests, and the superset below names just four of them, so a changed
  // quest table shows up here first.
  EXPECT_EQ(next.size(), 9u + 1 + 9);
  EXPECT_THAT(next, testing::IsSupersetOf({"workershire_2", "visitstock_2", "keepeco_2", "keepeco_6"}));

  // One addition passes two goals of the same chain, and both quests must then count as done,
  // though the second was not on offer before.
  GameManager::GetIncomeMaker(1)->AddUnits(199);
  EXPECT_THAT(IdsIn(EQuestVisualState::Done), ElementsAre("workershire_1", "workershire_2"));
}

TEST(Quests, AClaimPaysOnceAndIsRemembered) {
  Game game;
  Json save = QuestSaveGame();
  save["HarvestRounds"] = 1;
  game.WithSave(save).Launch();
  game.ClosePopups();
  const double bucks = Money(game, "Bucks");
  game.Tap("QuestsButton");
  game.Tap("Quest.workershire_2", 0.1);
  EXPECT_EQ(Money(game, "Bucks"), bucks) << "an open quest was paid";

  game.Tap("Quest.visitstock_1", 0);
  // The second tap comes with no wait after the first, while the claim is still under way. A
  // second payment would show in the totals below.
  game.Try("tap Quest.visitstock_1");
  game.Tap("Quest.workershire_1", 0);
  game.ClosePopups();
  game.Tap("QuestsButton");
  EXPECT_TRUE(game.CanPress("Quest.workershire_2")) << "a row closed in mid-claim was not restored";
  // The two claims together bring 15 bucks and 500 coins, from 1000 to 1500.
  EXPECT_EQ(Money(game, "Bucks"), bucks + 15);
  EXPECT_EQ(Money(game, "Coins"), 1500);
  EXPECT_THAT(game.Player()["questsWorkersSaves"], IsEmpty());

  game.Relaunch().ClosePopups();
  game.Tap("QuestsButton");
  EXPECT_FALSE(game.CanPress("Quest.workershire_1") || game.CanPress("Quest.visitstock_1"));
}

TEST(Quests, AnEcoHoldRunsOnWhileTheGameIsClosed) {
  Game game;
  game.WithSave(QuestSaveGame()).Launch();
  const Json hold = game.Player()["questsKeepEcoSaves"];
  ASSERT_EQ(hold.size(), 1u);
  // The start of the hold must survive the relaunch unchanged. Restarting it at each launch would
  // keep two half hours from adding up to 3600 seconds.
  EXPECT_EQ(game.Relaunch(1800).Player()["questsKeepEcoSaves"], hold);

  game.Relaunch(1800).ClosePopups();
  const double coins = Money(game, "Coins");
  game.Tap("QuestsButton");
  game.Tap("Quest.keepeco_1");
  EXPECT_DOUBLE_EQ(Money(game, "Coins"), coins * 1.25);
  EXPECT_THAT(game.Player()["questsKeepEcoEnded"], ElementsAre("keepeco_1"));
}

TEST(Quests, ADipInEcoStartsTheHoldOver) {
  Game game;
  game.WithSave(QuestSaveGame()).LaunchHere();
  game.Do("clock 3000");
  // A score of 4 is below the required 5, so the 3000 seconds held so far are dropped.
  GameManager::GetIncomeMaker(1)->SetEcoScore(4);
  EXPECT_THAT(game.Player()["questsKeepEcoSaves"], IsEmpty());
  GameManager::GetIncomeMaker(1)->SetEcoScore(40);

  game.Do("clock 3000");
  // The new hold is about 3031 seconds old here, although 6000 have passed since launch. The next
  // step brings it to about 3662, past the hour.
  game.Wait(31, 10);
  EXPECT_THAT(IdsIn(EQuestVisualState::Done), ElementsAre("workershire_1"));
  game.Do("clock 600");
  game.Wait(31, 10);
  EXPECT_THAT(IdsIn(EQuestVisualState::Done), ElementsAre("workershire_1", "keepeco_1"));
}

TEST(Quests, ARedrawnRowKeepsOneRefresher) {
  struct CountingQuest : QuestBase {
    CountingQuest() : QuestBase(EQuestGroup::KeepEco, "counting") {}
    void Evaluate(bool) override {}
    std::string GetQuestTitleText() const override { return ""; }
    std::string GetQuestGoalText() const override { return ""; }
    std::string GetTriggerText() override { return std::to_string(++reads); }
    int reads = 0;
  };
  Game game;
  game.WithSave(FarmSave(6)).LaunchHere();
  game.Tap("QuestsButton");
  const auto quest = std::make_shared<CountingQuest>();
  QuestItemView& row = *PopupManager::QuestPopupInstance()->questItemsViewList.front();
  row.Init(quest);
  for (int redraw = 0; redraw < 5; ++redraw) row.UpdateViewByState();
  // Reads made by Init and the redraws are discarded, so the final "2" counts just those made in
  // the 61 seconds. Refreshers left over from earlier redraws would add their own reads and raise
  // it.
  quest->reads = 0;
  game.Wait(61, 10);
  EXPECT_EQ(row.triggerText->Content(), "2");
}

}  // namespace
}  // namespace ludrel
