// Where the finger points, by step, after each mode button and screen.
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/income_maker_economy.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_manager.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"

namespace ludrel {
namespace {

using Step = TutorEvent;
using enum FarmMode;

bool In(FarmMode mode) { return GameManager::Mode == mode; }
bool ShopIsShown() { return MainMenuManager::mainMenuShow; }
bool Affords(const RollingNumber& price) { return PlayerData::Instance()->GetMoney(GameCurrency::Coins) >= price; }
// Judged by the first plot alone, the one that the eco step points at.
bool AffordsEco() { return Affords(GameManager::GetIncomeMaker(1)->EcoPrice); }
bool AffordsSecondPlot() { return Affords(GameManager::GetIncomeMaker(2)->Economy().MoneyToUnlock); }

// Uses the first item in the list that adds drawings and is sold for coins. With no such item the
// answer is false.
bool AffordsBox() {
  const auto box = std::ranges::find_if(Bonus::BuyItems, [](const Bonus* item) {
    return item->Currency == GameCurrency::Coins && item->Type == BonusType::AddDrawings;
  });
  return box != Bonus::BuyItems.end() && Affords((*box)->Price);
}

}  // namespace

// Sets the target at once and points after a delay. With tap, SwitchFinger first hides a finger
// that is up, which also lets EnableFinger choose the angle for the new target.
void TutorialManager::Aim(Ref<Node> target, bool tap) {
  activeObject = target;
  if (tap) SwitchFinger();
  PointLater();
}

// Does nothing when the target is unchanged, so repeated updates neither restart the countdown nor
// replay the finger.
void TutorialManager::AimIfNew(Ref<Node> target, bool tap) {
  if (activeObject != target) Aim(target, tap);
}

// Unlike Aim, this schedules no pointing. The finger comes back through CountDownTaps, once the
// taps have stopped for switchDelay.
void TutorialManager::AimAfterTap(Ref<Node> target) {
  activeObject = target;
  SwitchFinger();
}

// Clearing the target matters as much as hiding: a PointLater still under way finds null and
// leaves the finger hidden.
void TutorialManager::DropTarget() {
  activeObject = nullptr;
  DisableFinger();
}

// While collecting, leads to the eco button if its price is covered and otherwise to the first
// plot to earn more: at a price of 100, 80 coins give Area1 and 120 give EcoButton. In other modes
// modeButton stands in for Area1, and null leaves the target alone.
void TutorialManager::LeadToEco(Ref<Node> modeButton, bool tap) {
  if (In(Collect)) return Aim(AffordsEco() ? EcoButton() : Area1(), tap);
  if (modeButton) AimIfNew(AffordsEco() ? EcoButton() : modeButton, tap);
}

// Inside a mode the way out comes first, through that mode's own button. Only when collecting can
// the harvest button be the target, and in other modes nothing changes.
void TutorialManager::LeadToHarvest(bool inMode, Ref<Node> modeButton, bool tap) {
  if (inMode) return Aim(modeButton, tap);
  if (In(Collect)) AimIfNew(HarvestButton(), tap);
}

// Chooses the target after the build mode changes. CountDownTaps passes false, while a true value
// counts as a tap and hides the finger until it is pointed again.
void TutorialManager::UpdateBuildMode(bool switchFingerAtStart) {
  if (finishedTutorial()) return;
  ShowTutorial();
  const bool tap = switchFingerAtStart;
  switch (currentTutorialEvent()) {
    case Step::Plant7Units:
      // The target alternates with the mode. From BuildButton, entering Build moves it to Area1;
      // from Area1, leaving Build moves it back. Other combinations leave it alone, so a repeated
      // call has no effect.
      if (activeObject == BuildButton() && In(Build)) return Aim(Area1(), tap);
      if (activeObject == Area1() && !In(Build)) Aim(BuildButton(), tap);
      return;
    case Step::UnlockArea2:
      // Until the second plot is affordable, the finger stays on the first one, where the coins
      // are earned.
      if (In(Collect)) AimIfNew(AffordsSecondPlot() ? Area2() : Area1(), tap);
      if (In(Build)) AimIfNew(BuildButton(), tap);
      return;
    case Step::CoalBooster:
      // Once the coal booster runs, the build button is the next target. Until then the player is
      // led to X2Button.
      if (BoosterRuns(BoosterBonusType::Coal)) return Aim(BuildButton(), tap);
      if (In(Collect) || In(Build)) AimIfNew(X2Button(), tap);
      return;
    case Step::AutoProgress1:
      if (In(Build)) AimIfNew(BuildButton(), tap);
      // Moves on only if the build button was the target, so a target already set inside the shop
      // is not overwritten.
      if (In(Collect) && activeObject == BuildButton()) Aim(MainMenuButton(), tap);
      return;
    case Step::Recycle:
      if (In(Build)) AimIfNew(BuildButton(), tap);
      if (In(Collect)) AimIfNew(Recycle, tap);
      return;
    case Step::Harvest:
      return LeadToHarvest(In(Build), BuildButton(), tap);
    case Step::IncreaseAll3x:
      if (In(Build)) DropTarget();
      return;
    case Step::Eco50:
      return LeadToEco(In(Build) ? BuildButton() : nullptr, tap);
    case Step::AllBoosters:
      return AimIfNew(X2Button(), tap);
    default:
      return HideFingerLater();
  }
}

// Chooses the target after the X2 mode changes, and also serves as the first set-up of the booster
// steps.
void TutorialManager::UpdateX2Mode(bool switchFingerAtStart) {
  if (finishedTutorial()) return;
  ShowTutorial();
  const bool tap = switchFingerAtStart;
  const Step step = currentTutorialEvent();
  // A null or unchanged target means keep the present one: the finger is merely pointed again,
  // without counting a tap. In AutoProgress1 with Eco mode on, for example, the choice is null and
  // the old target stays.
  const auto aimOrKeep = [&](Ref<Node> target) { target&& target != activeObject ? Aim(target, tap) : PointLater(); };
  switch (step) {
    case Step::CoalBooster:
      // With the mode on and the booster not yet running, the plot is the place to tap. Otherwise
      // the button is, either to enter the mode or to leave it.
      return Aim(In(X2) && !BoosterRuns(BoosterBonusType::Coal) ? Area1() : X2Button(), tap);
    case Step::AutoProgress1:
      if (ShopIsShown()) return PointLater();
      return aimOrKeep(In(Build) ? BuildButton() : In(Collect) || In(X2) ? MainMenuButton() : nullptr);
    case Step::Recycle:
      if (In(X2) && !ShopIsShown()) return AimIfNew(X2Button(), tap);
      return In(Collect) ? AimIfNew(Recycle, tap) : PointLater();
    case Step::Harvest:
      if (!ShopIsShown()) return aimOrKeep(In(X2) ? X2Button() : In(Collect) ? HarvestButton() : nullptr);
      return Aim(nullptr, false);
    case Step::IncreaseAll3x:
      return aimOrKeep(In(X2) && !ShopIsShown() ? MainMenuButton() : nullptr);
    case Step::Eco50:
      return In(Collect) || In(X2) ? LeadToEco(X2Button(), tap) : PointLater();
    case Step::OpenDraw4:
    case Step::OrderDraw:
      if (In(Collect)) activeObject = step == Step::OpenDraw4 ? DrawButton() : PuzzleButton();
      if (In(X2)) DropTarget();
      // In X2 mode the target has just been dropped, so this does nothing there. When collecting,
      // it points at the button chosen above.
      return PointLater();
    case Step::AllBoosters:
      return ShopIsShown() ? DropTarget() : Aim(In(X2) ? AllX2ForBucksButton() : X2Button(), tap);
    default:
      // Cleared before the delayed hide, so that no pending PointLater can bring the finger back.
      activeObject = nullptr;
      return HideFingerLater();
  }
}

// Chooses the target after the eco mode changes, with the same meaning of the flag as in
// UpdateBuildMode.
void TutorialManager::UpdateEcoMode(bool switchFingerAtStart) {
  if (finishedTutorial()) return;
  ShowTutorial();
  const bool tap = switchFingerAtStart;
  switch (currentTutorialEvent()) {
    case Step::AutoProgress1:
      if (In(Eco)) Aim(EcoButton(), tap);
      return;
    case Step::Recycle:
      if (In(Collect)) AimIfNew(Recycle, tap);
      if (In(Eco)) AimIfNew(EcoButton(), tap);
      return;
    case Step::Harvest:
      // LeadToHarvest aims without checking for a new target when in the mode, so the comparison
      // here keeps repeated calls from restarting the finger.
      return LeadToHarvest(In(Eco) && activeObject != EcoButton(), EcoButton(), tap);
    case Step::Eco50:
      // Inside the mode, a covered price leads to the plot to buy on, and a missing sum leads back
      // out through the eco button. Outside it, the null button means that only Collect mode
      // changes the target.
      return In(Eco) ? AimIfNew(AffordsEco() ? Area1() : EcoButton(), tap) : LeadToEco(nullptr, tap);
    case Step::AllBoosters:
      return AimIfNew(X2Button(), tap);
    default:
      return HideFingerLater();
  }
}

// The panel makes room while the mode is on, if asked, and returns when the mode ends.
// HideTutorial gets false for the finger, which is dealt with by the step below.
void TutorialManager::UpdateAddFriends(bool switchFingerAtStart, bool hideTutorial) {
  if (finishedTutorial()) return;
  const bool inMode = In(AddFriendFarmers), tap = switchFingerAtStart;
  if (!inMode) ShowTutorial();
  if (inMode && hideTutorial) HideTutorial(false, false);
  switch (currentTutorialEvent()) {
    case Step::UnlockArea6:
      return;
    case Step::Harvest:
      return LeadToHarvest(inMode, AddFriendsButton(), tap);
    case Step::IncreaseAll3x:
      if (inMode) DropTarget();
      return;
    case Step::Eco50:
      return LeadToEco(inMode ? AddFriendsButton() : nullptr, tap);
    case Step::AllBoosters:
      return AimIfNew(X2Button(), tap);
    default:
      return HideFingerLater();
  }
}

// Follows the shop opening, closing and changing page. Most branches use AimAfterTap, since the
// player has just tapped, and the finger returns when the countdown ends.
void TutorialManager::UpdateMainMenu(bool /*coinMenu*/) {
  if (finishedTutorial()) return;
  switch (currentTutorialEvent()) {
    case Step::AutoProgress1:
      return ShopIsShown() ? LeadToAutoProgress() : AimAfterTap(MainMenuButton());
    case Step::IncreaseAll3x:
      return ShopIsShown() ? LeadToSharesUpgrade() : AimAfterTap(MainMenuButton());
    case Step::BuyDraw:
      return LeadToBox();
    case Step::Recycle:
    case Step::Harvest:
      if (In(X2)) ShopIsShown() ? DropTarget() : AimAfterTap(X2Button());
      return;
    case Step::Eco50:
      if (ShopIsShown()) return DropTarget();
      // In the remaining modes the target is still right, so only the countdown restarts.
      if (!In(Collect) && !In(X2)) return SwitchFinger();
      return AimAfterTap(AffordsEco() ? EcoButton() : In(X2) ? X2Button() : Area1());
    case Step::AllBoosters:
      return ShopIsShown() ? DropTarget() : AimAfterTap(In(X2) ? AllX2ForBucksButton() : X2Button());
    default:
      return DisableFinger();
  }
}

void TutorialManager::LeadToAutoProgress() {
  if (GoalIsMet(Step::AutoProgress1)) return DisableFinger();
  // The order of the tests matters: Item is checked before its price is read. If the page is
  // closed or the coins fall short, the finger goes to the coin page's button instead.
  const bool within_reach = MainMenuManager::Instance()->CoinsMenu->ActiveSelf() && AutoProgress1->Item &&
                            Affords(AutoProgress1->Item->Price);
  AimAfterTap(within_reach ? AutoprogressButton : CoinMenuButton());
}

void TutorialManager::LeadToSharesUpgrade() {
  if (GoalIsMet(Step::IncreaseAll3x)) return DisableFinger();
  AimAfterTap(MainMenuManager::Instance()->SharesMenu->ActiveSelf() ? All3xButton : SharesMenuButton());
}

// Every coin gained calls this, so only a new target counts as a tap: the countdown would never end otherwise.
void TutorialManager::LeadToBox() {
  const auto lead = [this](Ref<Node> target) {
    if (target != activeObject) AimAfterTap(target);
  };
  // With the shop closed and too few coins the target becomes null, and the change of target hides
  // the finger.
  if (!ShopIsShown()) return lead(WayToFirstBox());
  const bool noted = !startTutorialDrawCount.IsZero();
  // A purchase shows as a changed price: noted at 100 and now 115 means bought, while 100 and 100
  // means not yet.
  const bool bought = noted && !(startTutorialDrawCount == BoxPrice());
  // When a box is affordable, only a purchase hides the finger. When it is not, a noted price is
  // enough to hide it, as there is nothing to buy for now.
  if (AffordsBox() ? bought : noted) return DisableFinger();
  lead(AffordsBox() && !MainMenuManager::Instance()->ShoeBoxMenu->ActiveSelf() ? ShoeBoxMenuButton() : BuyDrawButton);
}

// Points the finger again after the recycle button comes or goes. None of these calls counts as a
// tap, so the countdown is left as it is.
void TutorialManager::UpdateRecycleAppearance(bool appeared) {
  if (finishedTutorial()) return;
  // From this step on, the present target is kept and merely pointed at again.
  if (PlayerData::Instance()->Reached(Step::WaterBooster)) {
    if (activeObject) PointLater();
    return;
  }
  switch (currentTutorialEvent()) {
    case Step::AutoProgress1:
      return Aim(In(X2) && !ShopIsShown() ? MainMenuButton() : activeObject, false);
    case Step::Recycle:
      // EnableFinger ignores a finger that is already up, so it is hidden first to reappear at the
      // angle for Recycle.
      DisableFinger();
      return Aim(Recycle, false);
    case Step::Harvest:
      return Aim(HarvestButton(), false);
    case Step::IncreaseAll3x:
      return Aim(MainMenuButton(), false);
    case Step::Eco50:
      return Aim(AffordsEco() ? EcoButton() : Area1(), false);
    default:
      DisableFinger();
      if (appeared && !MainMenuManager::IsActive && !PopupHidesFinger()) PointLater();
  }
}

// Moves the finger from the first plot to the second as soon as the coins suffice. AimIfNew keeps
// further calls from counting as taps.
void TutorialManager::UpdateUnlockArea() {
  if (currentTutorialEvent() == Step::UnlockArea2 && In(Collect))
    AimIfNew(AffordsSecondPlot() ? Area2() : Area1(), true);
}

// Leads through the order one screen at a time: the puzzle button, then the order button, then the
// view button once the order panel is open.
void TutorialManager::UpdatePuzzleMenu() {
  if (finishedTutorial()) return;
  if (currentTutorialEvent() != Step::OrderDraw) return HideFingerLater();
  if (!PuzzleManager::IsActive()) return AimAfterTap(PuzzleButton());
  AimAfterTap(PuzzleManager::Instance()->OrderPanel->ActiveSelf() ? OrderViewButton() : OrderButton());
}

}  // namespace ludrel
