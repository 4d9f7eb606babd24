/*
 * Builds the Recycle booster and one booster for each plot, all under one node that carries the
 * BonusManager and the canvas order of the plot panels. Each booster is a BonusController whose
 * fields receive the nodes made here: pictures, texts, animators and the button. The element
 * boosters show theirs over the plots, while Recycle puts its button in the recycle slot and its
 * countdown and hint on the HUD. A Trim callback on each plot's panel reads the controller's state
 * back to choose what is visible.
 */
#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/plots/income_x2_ui.h"
#include "data/enum_names.h"
#include "scenes/farm/parts.h"
#include "scenes/farm/plot_panels.h"
#include "scenes/farm/sites.h"
#include "scenes/farm/trim.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/kit.h"
#include "scenes/main_scene.h"

namespace ludrel {
namespace {

/// The controller sits on a node of its own, since it must count down while its button is hidden.
BonusController& AddBooster(Node& boosters, BoosterBonusType type) {
  auto& booster = boosters.AddChild(ToString(type)).Add<BonusController>();
  booster.Type = ToString(type);
  booster.boosterType = type;
  booster.performCounterTextColor = booster.baseCounterTextColor = booster.notPerformBonusTextColor = kWhite;
  booster.lowCounterTextColor = Color::Hex(0xffc9c0);
  booster.performBonusTextColor = kGold;
  booster.disableBonusTextColor = Color::Hex(0xa9b8d6);
  return booster;
}

// The state carries the controller's own name for it, and the argument is the time of one full
// turn: the strong sparks, at 3 seconds, go twice as fast as the plain ones at 6. Linear easing
// keeps the speed even, so the loop shows no seam at 360 degrees.
Animator& AddTurning(Node& node, float secondsPerTurn) {
  Animator& animator = node.Add<Animator>();
  animator.State(BonusController::kRunningState, secondsPerTurn)
      .Track(node, Prop::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}})
      .Loop();
  return animator;
}

void BuildElementBooster(Node& boosters, const Site& site) {
  // The cast relies on the plot areas and the element boosters having the same numbers. Reordering
  // either enum would put a booster on the wrong plot.
  BonusController& booster = AddBooster(boosters, static_cast<BoosterBonusType>(site.area));
  booster.ResolveUIOnStart = booster.ResolveUIOnStop = false;
  Node& root = Group(booster.node(), "Panel", site.centre + kPanelPlace).SetActive(false);
  booster.RootPanel = root;

  // It looks like the plot's panel, and is pressed wherever the plot is.
  Node& button = Group(root, "Booster." + booster.Type, {}, kPlotTouchSize);
  // Moves the touch area back over the plot, although the panel stands off its centre. If the
  // panel were 60 above the centre and the area 240 high, the pivot would be 0.5 - 0.25 = 0.25,
  // which puts the middle of the area 60 below the panel's origin.
  button.Pivot({0.5f, 0.5f + kPanelPlace.y / kPlotTouchSize.y});
  booster.BoosterButton = button.Add<Button>();
  Node& sparks = Group(button, "Sparks", kDialPlace);
  booster.TweenAnimator = AddTurning(Art(sparks, "farm/sparks").node(), 6);
  booster.ExtendedTweenAnimator = AddTurning(Art(sparks, "farm/sparks-strong").node(), 3);
  booster.InactiveImage = Art(button, "farm/board-violet", kBoardPlace);
  booster.ActiveImage = Art(button, "farm/board-orange", kBoardPlace);
  booster.AdditionalActiveImage = Art(button, "farm/board-teal", kBoardPlace);
  // Left empty here, since the Trim callback below writes the offer or the running text.
  Text& caption = BoardCaption(button, "");
  booster.CounterText = Label(Group(button, "Counter"), "", Outlined(22), {29, 7}, {104, 28}, kLeft);
  booster.BonusValueText = Label(button, "", Outlined(30), {66, -34}, {64, 38});
  Node& video = Icon(button, "icons/video", {70, -27}, 38).node();

  Art(button, "farm/dial", kDialPlace);
  Node& ring = Art(button, "farm/ring-gold", kDialPlace).node();
  Icon(button, site.emblem, kDialPlace, 36);

  auto& timer = root.Add<IncomeX2UI>();
  timer.rootObject = root;
  timer.timeCounterText = booster.CounterText;
  // Everything captured is itself a reference to a node or component, so it is still valid when
  // the callback runs after this function has returned. A plain local captured this way would not
  // be.
  root.Add<Trim>(Action(booster, [&] {
    const bool running = booster.IsPerforming();
    sparks.SetActive(running);
    ring.SetActive(running);
    video.SetActive(!running);
    caption.SetText(Format(Term(running ? "Booster.Running" : "Booster.Offer"), booster.BoosterValue()));
  }));
}

void AddRecycleHints(Node& hud, BonusController& booster) {
  booster.SpecialField = Label(hud, "", Outlined(58, kGold), {0, 112}, {220, 72});
  Node& countdown = booster.SpecialField->node().Anchor(kTop);
  // One beat a second: it swells to 1.18 by 0.12 s, is back at 1 by 0.6 s and rests for the
  // remaining 0.4 s. Starting and ending at 1 keeps the loop free of jumps.
  countdown.Add<Animator>()
      .State(BonusController::kRunningState, 1)
      .Track(countdown, Prop::Scale, {{0, 1}, {0.12, 1.18, Ease::OutQuad}, {0.6, 1}})
      .Loop();

  booster.SwipeText = Label(hud, Term("Booster.Recycle.Hint"), Outlined(34), {0, -44}, {900, 48});
  Breathe(booster.SwipeText->node().Anchor(kBottom).SetActive(false), 1.04f, 1.2f);
}

void AddRecycleButton(Node& slot, BonusController& booster, BonusManager& manager) {
  Node& panel = Group(slot, "RecyclePanel");
  // The slide moves the panel, while the unlock punch below scales the button inside it, so the
  // two can play together.
  manager.RecycleBonusButtonAnimator = AddSlide(panel, "BonusPanelShow", "BonusPanelHide", {-100, 0});

  constexpr Vec2 kFace{64, 68};
  Node& button = Group(panel, "Booster.Recycle", {}, {72, 72});
  booster.BoosterButton = button.Add<Button>();
  booster.InactiveImage = Panel(button, "ui/button-cream", {0, 2}, kFace);
  booster.ActiveImage = Panel(button, "ui/button-orange", {0, 2}, kFace);
  booster.TweenAnimator = AddTurning(Icon(button, "icons/recycle", {0, -4}, 50).node(), 1.2f);
  booster.DisableImage = Panel(button, "ui/button-grey", {0, 2}, kFace);
  // A child of the grey face, so the lock appears and disappears with it.
  Icon(booster.DisableImage->node(), "icons/lock", {0, -7}, 42);
  Label(Panel(button, "hud/pill", {0, 35}, {80, 24}).node(), Term("Booster.Recycle.Name"), Inked(16, kWhite), {},
        {72, 22});
  booster.BonusValueText = Label(button, "", Outlined(22), {30, -28}, {52, 28});

  manager.RecycleUnlockedAnimation = {button, [&button] {
                                        // Finishes a punch that is still playing, so that the new
                                        // one starts from the button's resting scale and not from
                                        // a swollen one.
                                        Tween::Complete(button);
                                        Tween::On(button).PunchScale({0.35f, 0.35f}, 0.8f, 6);
                                      }};
}

void BuildRecycleBooster(MainScene& scene, Node& boosters, BonusManager& manager) {
  BonusController& booster = AddBooster(boosters, BoosterBonusType::Recycle);
  booster.LookupEarnings = booster.ShowPopupOnOver = true;
  booster.ShowPopupTypeOnOver = PopupType::PostRecycle;
  booster.ResetOnLostFocus = true;
  booster.UpdateWhilePopup = false;  // Its closing popup would be dropped if it ended behind another.

  // Only the counters stay, for the coins to fly to.
  booster.HideAccounting = false;
  booster.HidePlantButton = booster.HideX2Button = booster.HideEcoButton = booster.HideFriendsButton = true;
  booster.HideHarvestButton = booster.HideStorageButton = booster.HideMenuButton = booster.HideSpecialOffers = true;
  booster.HideDrawButton = booster.HidePuzzlePopupButton = booster.HideTutorial = booster.DelayTutorial = true;

  AddRecycleButton(*scene.recycleSlot, booster, manager);
  AddRecycleHints(*scene.hud, booster);
}

}  // namespace

void BuildBoosters(MainScene& scene, Node& stage) {
  Node& boosters = Group(stage, "Boosters");
  boosters.Add<Canvas>(order::kPlotPanels);
  auto& manager = boosters.Add<BonusManager>();
  BuildRecycleBooster(scene, boosters, manager);
  for (const Site& site : kSites) BuildElementBooster(boosters, site);
}

}  // namespace ludrel
