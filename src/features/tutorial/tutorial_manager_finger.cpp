// The finger: what it can point at, and how it comes and goes.
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_manager.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Added to the target's y in PointFinger, for the AllX2ForBucksButton target only.
constexpr float kAllBoostersLift = 0.75f;
constexpr Vec2 kItemCollider{60, 1};

// Gives null when the plot does not exist, and PointFinger accepts a null target by doing nothing.
Ref<Node> PlotNode(int area) {
  const IncomeMaker* plot = GameManager::GetIncomeMaker(area);
  return plot ? &plot->node() : nullptr;
}

// A node can be active and still be shrunk to nothing, so both are tested. The scale must be near
// zero on both axes: (0, 1) still counts as visible.
bool IsHidden(const Node& node) {
  constexpr float kNoSize = 0.000001f;
  return !node.ActiveSelf() || (node.Scale().x < kNoSize && node.Scale().y < kNoSize);
}

bool ModeHidesFinger() {
  const FarmMode mode = GameManager::Mode;
  return mode == FarmMode::Harvest || mode == FarmMode::Recycle || mode == FarmMode::GoogleActivity;
}

}  // namespace

Ref<Node> TutorialManager::Area1() { return PlotNode(1); }
Ref<Node> TutorialManager::Area2() { return PlotNode(2); }
Ref<Node> TutorialManager::BuildButton() { return UIManager::Instance()->BuildButton->node(); }
Ref<Node> TutorialManager::EcoButton() { return UIManager::Instance()->EcoButton->node(); }
Ref<Node> TutorialManager::X2Button() { return UIManager::Instance()->X2Button->node(); }
Ref<Node> TutorialManager::HarvestButton() { return UIManager::Instance()->HarvestButton->node(); }
Ref<Node> TutorialManager::AllX2ForBucksButton() { return UIManager::Instance()->X2ForBucksButton->node(); }
Ref<Node> TutorialManager::AddFriendsButton() { return UIManager::Instance()->FacebookButton->node(); }
Ref<Node> TutorialManager::MainMenuButton() { return MainMenuManager::Instance()->MainMenuButton->node(); }
Ref<Node> TutorialManager::CoinMenuButton() { return MainMenuManager::Instance()->CoinsMenuButton; }
Ref<Node> TutorialManager::SharesMenuButton() { return MainMenuManager::Instance()->SharesMenuButton; }
Ref<Node> TutorialManager::ShoeBoxMenuButton() { return MainMenuManager::Instance()->ShoeBoxMenuButton; }
Ref<Node> TutorialManager::DrawButton() { return MainMenuManager::Instance()->MainMenuButtonBox->node(); }
Ref<Node> TutorialManager::PuzzleButton() { return UIManager::Instance()->PuzzlePopupButton->node(); }
Ref<Node> TutorialManager::OrderButton() { return PuzzleManager::Instance()->OrderButton; }
Ref<Node> TutorialManager::OrderViewButton() { return PuzzleManager::Instance()->ViewButton; }

// Null while the coins are below the price, which leaves the caller without a target.
Ref<Node> TutorialManager::WayToFirstBox() {
  constexpr RollingNumber kFirstBoxPrice(1.15, 19);
  return PlayerData::Instance()->GetMoney(GameCurrency::Coins) >= kFirstBoxPrice ? MainMenuButton() : nullptr;
}

bool TutorialManager::PopupHidesFinger() {
  return std::ranges::any_of(PopupManager::Popups,
                             [](const auto& popup) { return popup && popup->IsActive && popup->HideTutorial; });
}

// Moves the finger to the target and shows it. When a condition fails, the finger stays as it was,
// shown or not, because nothing here hides it. EnableFinger takes its angle from activeObject
// rather than from this target, so callers set activeObject first.
void TutorialManager::PointFinger(Ref<Node> target) {
  if (!target || IsHidden(*target) || PopupHidesFinger() || ModeHidesFinger()) return;
  showFinger = true;
  FingerRoot->SetPosition(target->Position() + Vec2(0, target == AllX2ForBucksButton() ? kAllBoostersLift : 0));
  EnableFinger(false);
}

// Reads activeObject when the delay ends, not when the call is made. A target changed in the
// meantime is the one pointed at, and one cleared in the meantime cancels the pointing.
void TutorialManager::PointLater(float seconds) {
  Later(seconds, [this] { PointFinger(activeObject); });
}

// Plays the show animation once per appearance. Force stands in for showFinger, but a missing
// target still stops it. The angle is set only when a hidden finger comes up, so a new target gets
// its own angle only after DisableFinger.
void TutorialManager::EnableFinger(bool force) {
  if (!activeObject || !(showFinger || force) || fingerEnabled) return;
  const auto isOneOf = [this](std::initializer_list<Ref<Node>> targets) {
    return std::ranges::count(targets, activeObject) > 0;
  };
  // Targets that match no case below, such as Area1, keep this zero angle instead of the one left
  // by the previous target.
  FingerRoot->SetEuler(0, 0, 0);
  if (isOneOf({MainMenuButton(), HarvestButton()})) FingerRoot->SetEuler(0, 0, 270);
  if (isOneOf({BuildButton(), EcoButton(), AddFriendsButton(), X2Button()})) FingerRoot->SetEuler(0, 0, 220);
  if (activeObject == Recycle) FingerRoot->SetEuler(0, 0, 190);
  if (activeObject == AllX2ForBucksButton()) FingerRoot->SetEuler(0, 190, 190);
  fingerAnimator->PlayFromStart("FingerShowAnim");
  fingerEnabled = true;
}

// Clearing the flag and testing its old value in one step lets callers repeat this freely: the
// hide animation plays only if the finger was up.
void TutorialManager::DisableFinger() {
  if (std::exchange(fingerEnabled, false)) fingerAnimator->PlayFromStart("FingerHideAnim");
}

void TutorialManager::HideFingerLater() {
  Later(GameManager::wait01Second, [this] { DisableFinger(); });
}

// Restarts the countdown at every tap but hides the finger at the first one only. With three quick
// taps, clickSwitchCount goes 1, 2, 3, the finger hides once, and CountDownTaps brings it back a
// full switchDelay after the third.
void TutorialManager::SwitchFinger() {
  currentSwitchDelay = switchDelay;
  currentSwitchEvent = currentTutorialEvent();
  if (++clickSwitchCount == 1) DisableFinger();
}

void TutorialManager::SwitchFingerHide(bool hide) {
  if (!activeObject || finishedTutorial()) return;
  if (hide) return DisableFinger();
  if (!fingerEnabled) PointLater();
}

// Acts once, when the countdown crosses zero. With 0.02 left and a delta of 0.03 the result is
// -0.01, which is set to 0, and later calls stop at the first line until SwitchFinger starts a new
// countdown.
void TutorialManager::CountDownTaps() {
  if (currentSwitchDelay <= 0) return;
  currentSwitchDelay -= Time::Delta();
  if (currentSwitchDelay > 0) return;
  currentSwitchDelay = 0;
  clickSwitchCount = 0;
  TryFinishTutorStep(false);
  switch (GameManager::Mode) {
    case FarmMode::Build:
      // False keeps these updates from calling SwitchFinger, which would start the countdown again
      // each time it ended.
      return UpdateBuildMode(false);
    case FarmMode::Eco:
      return UpdateEcoMode(false);
    case FarmMode::X2:
      return UpdateX2Mode(false);
    case FarmMode::AddFriendFarmers:
      return;
    default:
      // The step may have changed since the last tap, and then the set-up of the new step decides
      // where to point.
      if (currentTutorialEvent() == currentSwitchEvent) PointFinger(activeObject);
  }
}

std::vector<TutorialManager::BuyStep> TutorialManager::BuySteps() const {
  const MainMenuManager& shop = *MainMenuManager::Instance();
  return {{TutorEvent::AutoProgress1, AutoprogressButton, shop.CoinsMenu, "TutorialAutoProgress1"},
          {TutorEvent::IncreaseAll3x, All3xButton, shop.SharesMenu, "TutorialAll3x"},
          {TutorEvent::BuyDraw, BuyDrawButton, shop.ShoeBoxMenu, "TutorialBuyDraw"}};
}

// The shelf scrolls and the finger stays, so it shows only while its item lies under it.
void TutorialManager::UpdateFingerRay() {
  // Only the row for the current step with its page open is looked at. The finger hides when the
  // goal is met or no collider of that row's layer lies beneath it, and returns through
  // EnableFinger when one does.
  if (!IsBuyStepActive() || PopupManager::PopupIsShown()) return;
  for (const BuyStep& buy : BuySteps()) {
    if (buy.step != currentTutorialEvent() || !buy.page->ActiveSelf()) continue;
    if (GoalIsMet(buy.step) || !BoxCollider::PointCast(FingerRoot->Position(), buy.layer)) return DisableFinger();
    EnableFinger(false);
  }
}

// Gives the current step's button the collider that UpdateFingerRay looks for. A button that
// already has one is skipped, so repeated set-ups do not stack them.
void TutorialManager::AddColliders() {
  for (const BuyStep& buy : BuySteps()) {
    if (buy.step != currentTutorialEvent() || !buy.button || buy.button->Get<BoxCollider>()) continue;
    buy.button->Add<BoxCollider>(kItemCollider).isTrigger = true;
  }
}

// Goes through all the buy steps, not just the current one, so that colliders from earlier steps
// go as well.
void TutorialManager::DeleteColliders() {
  for (const BuyStep& buy : BuySteps()) {
    if (buy.button && PlayerData::Instance()->Reached(buy.step))
      Destroy(Ref<Component>(buy.button->Get<BoxCollider>()));
  }
}

}  // namespace ludrel
