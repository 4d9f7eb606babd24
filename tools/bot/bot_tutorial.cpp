// How the player answers each step of the tutorial.
#include "bot/bot.h"
#include "bot/planner.h"
#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "driver/driver.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/tutorial/tutorial_manager.h"

namespace ludrel {
namespace {

using Step = TutorEvent;

/// The area whose booster the step asks for, or 0.
int BoostedArea(Step step) {
  static const std::map<Step, int> kAreas = {
      {Step::CoalBooster, 1}, {Step::WindBooster, 3}, {Step::HeatBooster, 5}, {Step::WaterBooster, 7}};
  return kAreas.contains(step) ? kAreas.at(step) : 0;
}

// The result is not checked, so the catalogue must hold such a box.
const Bonus& Box() { return **std::ranges::find_if(Bonus::BuyItems, &Bonus::IsSingleBoxForCoins); }

}  // namespace

// TakeStep holds a step back until this much is in hand, and Visit passes it to Plan. At 0 the
// step does not wait for coins.
double Bot::StepPrice() {
  const IncomeMaker& first = *GameManager::GetIncomeMaker(1);
  switch (TutorialManager::currentTutorialEvent()) {
    case Step::Gain15:
      return 15;
    case Step::Plant7Units:
      return first.CurrentUnitPrice().GetDoubleIfPossible();
    case Step::Gain900:
    case Step::AutoProgress1:
      return 900;
    case Step::Gain33K:
      return 33e3;
    case Step::Gain16M:
      return 16e6;
    // Enough for a handful of points at a time.
    case Step::Eco50:
      return 20 * first.EcoPrice.GetDoubleIfPossible();
    case Step::BuyDraw:
      return Box().Price.GetDoubleIfPossible();
    default:
      return 0;
  }
}

// True sends Visit straight into its next round, with no shopping or idling. False lets ordinary
// play go on, which is how the coins for a step are earned.
bool Bot::TakeStep() {
  const Step step = TutorialManager::currentTutorialEvent();
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (step == Step::TutorOut) return false;
  // Returning true here keeps Visit from spending anything before the step has opened.
  if (!tutorial->StepIsOpen()) {
    hand_.Wait(0.4);
    return true;
  }
  if (Held(GameCurrency::Coins) < StepPrice()) return false;

  const IncomeMaker& first = *GameManager::GetIncomeMaker(1);
  if (const int area = BoostedArea(step)) {
    // False lets the ordinary shopping go on until the area is unlocked.
    if (!GameManager::GetIncomeMaker(area)->Unlocked) return false;
    FollowTo(FarmMode::X2, "X2Button");
    hand_.Follow("Booster." + ToString(static_cast<BoosterBonusType>(area)));
    return true;
  }
  switch (step) {
    case Step::UnlockArea1:
      return hand_.Follow("Plot1");
    case Step::Plant7Units:
      FollowTo(FarmMode::Build, "BuildButton");
      hand_.Follow("Plot1");
      // The count is read after the press above, so a unit bought by it is already included: at 3
      // units, four more taps follow. A count of 0 or less does nothing.
      hand_.Repeat(1, 7 - first.UnitsCount);
      return false;
    case Step::AutoProgress1:
      // The shelf must not be empty, as its front is used unchecked.
      FollowToItem("Tab.Coins", *ShelfFront(GameCurrency::Coins).front());
      return true;
    case Step::Recycle:
      return hand_.Follow("Booster.Recycle");
    case Step::Harvest:
      // HarvestIsDue measures the age of a round from here.
      roundStart_ = Now();
      return hand_.Follow("HarvestButton");
    case Step::IncreaseAll3x:
      FollowToItem("Tab.Shares", *ShelfFront(GameCurrency::Shares).front());
      return true;
    case Step::Eco50:
      // Plot 1 may be locked at this step. It is then opened first, and the points follow on a
      // later call.
      if (!first.Unlocked) return hand_.Follow("Plot1");
      FollowTo(FarmMode::Eco, "EcoButton");
      hand_.Follow("Plot1");
      // Cutting off the fraction rounds the missing points up: a score of 32.6 asks for 18 more.
      // If the coins run out earlier, a later call works out the rest anew.
      hand_.Repeat(1, 50 - static_cast<int>(first.EcoScore()));
      return false;
    case Step::OpenDraw4:
      return hand_.Follow("DrawButton");
    case Step::OrderDraw:
      OrderBox();
      return true;
    case Step::BuyDraw:
      FollowToItem("Tab.ShoeBox", Box());
      return true;
    case Step::AllBoosters:
      FollowTo(FarmMode::X2, "X2Button");
      return hand_.Follow("X2ForBucksButton");
    default:
      return false;
  }
}

void Bot::FollowTo(FarmMode mode, const std::string& button) {
  // Pressing the button of the mode that is already on would leave it, as Hand::Enter does to get
  // back to the farm.
  if (GameManager::Mode != mode) hand_.Follow(button);
}

void Bot::FollowToItem(const std::string& tab, const Bonus& item) {
  // The shop opens on Tab.Coins, so that tab needs no press. The chain stops at the first press
  // that fails.
  if (hand_.Follow("MainMenuButton") && (tab == "Tab.Coins" || hand_.Follow(tab))) hand_.Follow("Slot." + item.id);
}

// A skipped video orders nothing, and the notice that says so lets the step pass.
void Bot::OrderBox() {
  if (!hand_.Follow("PuzzleButton") || !hand_.Follow("Drawings.Order") || !hand_.Follow("Drawings.Watch")) return;
  // Gives the video's sheet time to open; Settle then confirms or cancels it, as the options say.
  hand_.Wait(1);
  hand_.Settle();
}

}  // namespace ludrel
