/*
 * Checks the on-screen controls of a running farm: which buttons a mode offers, how counters,
 * toasts and the level bar react, and how animations end when something interrupts them. Open
 * loads a save, closes the popups and lets a second pass, so that opening animations don't blur
 * the result. Tests then change the game by taps or direct calls, wait on the game's clock, and
 * read back either target names or live objects such as those of UIManager.
 */
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker_ui.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "shell/experience_ui.h"
#include "shell/popups/bonus_popup.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"
#include "support/game.h"
#include "support/saves.h"
#include "support/social.h"

namespace ludrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

Names operator+(Names names, const Names& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

class Hud : public ::testing::Test {
 protected:
  void Open(const Json& save) {
    game.WithSave(save).LaunchHere().ClosePopups();
    game.Wait(1);
  }

  /// The pressable buttons around the farm, without those of the top bar.
  Names Buttons() {
    Names names = game.Targets();
    // Keeps IncreaseEco10Button, for instance, but drops BucksAddButton and names such as
    // Popup.Close that do not end in Button.
    std::erase_if(names, [](const std::string& name) {
      return !name.ends_with("Button") || name.ends_with("AddButton") || name == "RankButton" ||
             name == "SharesButton" || name == "DrawingsCounterButton";
    });
    return names;
  }

  static UIManager& ui() { return *UIManager::Instance(); }

  Game game;
};

TEST_F(Hud, EachModeShowsItsOwnButtonsAndAllButCollectDarkenTheFarm) {
  const Names modes{"BuildButton", "EcoButton", "X2Button", "FacebookButton"};
  const Names collect =
      modes + Names{"HarvestButton", "StorageButton", "DailyRewardsButton", "QuestsButton",       "PuzzleButton",
                    "DrawButton",    "RateMeButton",  "MainMenuButton",     "SpecialOffersButton"};
  Json save = FarmSave(9);
  save.update({{"HarvestRounds", 1}, {"SpecialOffersAvailable", true}, {"BundleCounter", 5000}});
  Open(save);
  LogInToFriends(game);
  // Logging in leaves the friends mode on; this press returns to collecting.
  game.Tap("FacebookButton", 1.5);
  EXPECT_THAT(Buttons(), UnorderedElementsAreArray(collect));

  // The steps run on from one another. The first press of FacebookButton enters its mode and the
  // second leaves it, so the order matters.
  const std::pair<const char*, Names> steps[] = {{"BuildButton", modes},
                                                 {"EcoButton", modes + Names{"IncreaseEco10Button"}},
                                                 {"X2Button", modes + Names{"X2ForBucksButton", "MainMenuButton"}},
                                                 {"FacebookButton", modes + Names{"GiftButton"}},
                                                 {"FacebookButton", collect}};
  for (const auto& [button, shown] : steps) {
    game.Tap(button, 1.5);
    EXPECT_THAT(Buttons(), UnorderedElementsAreArray(shown)) << button;
    EXPECT_EQ(ui().BlackMask->ActiveSelf(), shown != collect) << button;
    // The mask and the plus button of the shares are opposites: of these modes, only collecting
    // has no mask and lets the button be pressed.
    EXPECT_EQ(game.CanPress("SharesAddButton"), shown == collect) << button;
  }

  GameManager::SetHarvestMode();
  game.Wait(1);
  EXPECT_THAT(Buttons(), ::testing::IsEmpty());
  // Checked apart, because Buttons filters RankButton out.
  EXPECT_FALSE(game.CanPress("RankButton"));
  EXPECT_TRUE(game.Shows("Tap every plant"));
}

TEST_F(Hud, ANewGameShowsOnlyTheCoinsAndHidingDoesNotFlashWhatIsLocked) {
  game.LaunchHere().Tap("Popup.Main", 1);
  EXPECT_THAT(Buttons(), ElementsAre("StorageButton", "SpecialOffersButton"));
  EXPECT_EQ(ui().Accounting->CoinCounter->Content(), "0.0");
  EXPECT_FALSE(ui().Accounting->AdditionalParent->ActiveSelf());
  EXPECT_FALSE(ui().Accounting->SharesPanel->ActiveSelf());

  ui().HarvestButton->Play("HarvestButtonHide");
  // Samples the start of the hiding animation, where a button that was not on screen could flash
  // up.
  game.Wait(0.05);
  EXPECT_EQ(ui().HarvestButton->node().Alpha(), 0);
}

TEST_F(Hud, AButtonShownWhileItIsLeavingComesBack) {
  Open(FarmSave(9));
  GameManager::SetMode(FarmMode::Build);
  // A tenth of a second falls inside the leaving animation; its end must not hide the buttons that
  // the second change has called back.
  game.Wait(0.1);
  GameManager::SetMode(FarmMode::Collect);
  game.Wait(1);
  EXPECT_THAT(Buttons(), IsSupersetOf({"DailyRewardsButton", "QuestsButton"}));
}

TEST_F(Hud, ThePayDayPanelLeavesWithItsModeEvenWithoutFarmers) {
  Open(FarmSave(9));
  LogInToFriends(game);
  ui().ShowFriendFarmersModePopup();
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("Next pay day"));
  game.Tap("FacebookButton");
  EXPECT_FALSE(game.Shows("Next pay day"));
}

TEST_F(Hud, TheInputLockCoversTheButtonsOfPopups) {
  Open(FarmSave(1));
  game.Tap("StorageButton", 1);
  UIManager::DisableInput();
  EXPECT_FALSE(game.CanPress("Popup.Close"));
  UIManager::EnableInput();
  EXPECT_TRUE(game.CanPress("Popup.Close"));
}

TEST_F(Hud, TheCountersOpenTheShopAndTheSharesPopup) {
  Open(LateGameSave());
  for (const char* button : {"BucksAddButton", "SharesAddButton"}) {
    game.Tap(button, 1);
    EXPECT_TRUE(game.State()["shop"]) << button;
    // Converting to std::string compares the text; two plain pointers would compare addresses. The
    // shop is left open the second time, so that SharesButton has to close it.
    if (button == std::string("BucksAddButton")) game.Tap("Shop.Close");
  }
  game.Tap("SharesButton");
  EXPECT_FALSE(game.State()["shop"]);
  EXPECT_THAT(game.Popups(), ElementsAre("SharesPopup"));
}

TEST_F(Hud, ALevelDropsTheSignAndTheBarFillsWithinTheLevel) {
  Open(FarmSave(1));
  const int start = DbManager::GetStartXpForLevel(6), next = DbManager::GetStartXpForLevel(7);
  // A quarter of the way from level 6 to level 7. The tolerance further down covers the integer
  // division.
  PlayerData::Instance()->SetExpirience(start + (next - start) / 4);
  game.Wait(1.5);
  EXPECT_NEAR(ui().Experience->Filler->fillAmount, 0.25, 0.01);
  EXPECT_EQ(ui().Experience->Level->Content(), "6");
  EXPECT_TRUE(ui().x2Allert->ActiveSelf());
  EXPECT_TRUE(game.Shows("Level up!"));
  game.Wait(3);
  EXPECT_FALSE(game.Shows("Level up!"));

  // The largest int must give a full bar rather than an overflowing fraction.
  PlayerData::Instance()->SetExpirience(std::numeric_limits<int>::max());
  EXPECT_EQ(ui().Experience->Filler->fillAmount, 1);
}

TEST_F(Hud, ToastsTakeTheFirstFreePlaceOrTheOneAskedForAndThenTheFirstAgain) {
  Open(FarmSave(1));
  ui().ShowBonusPopup("one", 5);
  ui().ShowBonusPopup("two");
  ui().ShowBonusPopup("three", 180, -1);
  ui().ShowBonusPopup("four");
  Names shown;
  for (const auto& toast : ui().BonusPopups) shown.push_back(toast->Description->Content());
  // Read from the first place to the last. With all three taken, "four" goes to the first place
  // and replaces "two".
  EXPECT_THAT(shown, ElementsAre("four", "three", "one"));
}

TEST_F(Hud, AToastThatEndsUnderAFingerIsFreedAllTheSame) {
  Open(FarmSave(1));
  ui().ShowBonusPopup("Earned", "12K", 0, -1);
  game.Do("drag 700 90 710 90 5");
  EXPECT_FALSE(ui().BonusPopups[0]->IsActive());
}

TEST_F(Hud, ABurstOfFoundDrawingsShowsNoStaleMessageAndLeavesNoBoxes) {
  Open(FarmSave(9));
  for (int find = 0; find < 3; ++find) ui().ShowDrawingFound(0);
  game.Wait(0.6);
  EXPECT_TRUE(game.Shows("You found a box"));
  EXPECT_FALSE(ui().BonusPopups[0]->IsActive());
  // One box per find is still on its way; all are gone two seconds later.
  EXPECT_EQ(ui().DrawingFound->ChildCount(), 3);
  game.Wait(2);
  EXPECT_EQ(ui().DrawingFound->ChildCount(), 0);
}

TEST_F(Hud, ACoinReachesTheCounterOnItsThirtySeventhFrameAndReturnsToThePool) {
  Open(FarmSave(1));
  Image& coin = ui().node().AddChild().Add<Image>();
  ui().CatchGainedCoin(coin);
  // Time is counted in frames of a sixtieth of a second: after 36 the coin is still flying, and
  // the next one delivers it.
  game.Wait(36 / 60.0);
  EXPECT_TRUE(coin.Enabled());
  game.Wait(1 / 60.0);
  EXPECT_FALSE(coin.Enabled());
  EXPECT_EQ(IncomeMakerUI::FlyingCoinsPool.back(), &coin);
  EXPECT_LT(Distance(coin.node().Position(), ui().Accounting->CoinGoalCenter->Position()), 0.01);
  game.Wait(0.2);
  // The counter's icon has to be back at its normal size a moment after the coin arrives.
  EXPECT_EQ(ui().Accounting->CoinImage->node().Scale(), Vec2(1, 1));
}

TEST_F(Hud, TheTrailFollowsAFingerOnTheFarmButNotOverAPopup) {
  Open(FarmSave(2));
  const Trail& trail = *Scenes::FindAll<Trail>().at(0);
  const auto shownUnderAFinger = [&] {
    Input::FingerDown({640, 360});
    game.Wait(0.1);
    const bool shown = trail.Enabled();
    Input::FingerCancel();
    // Gives the trail time to switch off, so that one check does not see the last one's trail.
    game.Wait(0.1);
    return shown;
  };
  EXPECT_TRUE(shownUnderAFinger());
  EXPECT_FALSE(trail.Enabled());
  game.Tap("StorageButton");
  EXPECT_FALSE(shownUnderAFinger());
}

}  // namespace
}  // namespace ludrel
