/// The top of the HUD: the experience bar with its two signs, and the counters.
#include "core/game_manager.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/kit.h"
#include "shell/accounting_info.h"
#include "shell/experience_ui.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"
#include "shell/widgets/animation_hooks.h"
#include "shell/widgets/button_active_script.h"
#include "shell/widgets/salute.h"

namespace ludrel {
namespace {

// The common centre line of the experience bar and the counters.
constexpr float kBarY = 37;
// Upwards, as y grows downwards. The star on the experience bar is 78 high and reaches down to 37
// + 39 = 76, so 80 pixels take it off the screen.
constexpr Vec2 kOffTop{0, -80};

/// Swells and darkens under the finger, which would hide the dip of so small a button.
class SwellingButton : public Button {
 public:
  explicit SwellingButton(Action action) : Button(std::move(action)) { pressedScale = 1; }

  // Neither handler calls the one in `Button`, so what a press looks like is left to the
  // `GameManager`.
  void OnPointerDown() override {
    if (interactable) GameManager::SpriteButtonPressed(this);
  }
  // Does not ask for `interactable`, unlike the press: a button disabled while it is held must
  // still be let go.
  void OnPointerUp() override { GameManager::SpriteButtonNotPressed(this); }
};

// The bursts are children of the sign, so they move with it and are hidden along with it.
void AddFireworks(Node& sign) {
  auto& salute = sign.Add<Salute>();
  salute.Delay = 0.35f;
  for (const Vec2 at : {Vec2(-120, 110), Vec2(125, 100), Vec2(-80, 220), Vec2(95, 215)}) {
    salute.Salutes.emplace_back(StarBurst(sign, at, 80));
  }
}

/// Two boards on ropes, which drop from the top of the screen one after the other.
void AddLevelSign(UIManager& ui, Node& corner) {
  // The animator and the control sit on this outer node, while the states switch only the inner
  // "Sign" on and off. The animator therefore never deactivates the node it runs on.
  Node& place = Group(corner, "NewLevel", {232, 0});
  Node& sign = Group(place, "Sign");
  // Added before the upper board so that it lies behind it and can drop out from there.
  Node& lower = Art(sign, "hud/sign-bottom", {0, 152}).node();
  Icon(lower, "icons/buck", {-60, 50}, 46);
  Label(lower, Term("Hud.LevelReward"), Outlined(21), {26, 50}, {122, 40});
  Art(sign, "hud/sign-top");
  Node& star = Icon(sign, "icons/star", {-84, 124}, 84).node();
  Label(sign, Term("Hud.LevelUp"), Outlined(34), {38, 130}, {160, 48});
  AddFireworks(sign);

  auto& control = place.Add<NewLevelControl>();
  control.PlayerLevelOnPopup = Label(star, "", Outlined(26), {0, 4}, {46, 34});
  ui.NewLevelControl = control;
  // `ui.Experience` must already be set, which `AddExperienceBar` does before it calls this.
  ui.Experience->NewLevel = place.Add<Animator>();
  ui.Experience->NewLevel->State("Hidden").Set(sign, Prop::Active, 0);
  // The whole sign falls until 0.5 and the lower board waits behind the upper one until 0.6, then
  // drops by 1.05. The star pops up between 0.35 and 0.7. At 3 seconds everything leaves upwards,
  // and "Hidden" switches the sign off at 3.4. The sounds are timed to these keys, so a changed
  // key needs its event moved as well.
  ui.Experience->NewLevel->State("NewLevelShow", 3.4f)
      .Set(sign, Prop::Active, 1)
      .Track(sign, Prop::Y, {{0, -190}, {0.5, 0, Ease::OutBounce}, {3, 0}, {3.4, -320, Ease::InBack}})
      .Track(sign, Prop::Rotation, {{0, 0}, {0.4, 3}, {0.9, -2}, {1.5, 1}, {2.1, 0}})
      .Track(lower, Prop::Y, {{0, -76}, {0.6, -76}, {1.05, 0, Ease::OutBounce}})
      .Track(star, Prop::Scale, {{0, 0}, {0.35, 0}, {0.7, 1, Ease::OutBack}})
      .Event(0.2f, {control, &NewLevelControl::SignboardDropSound_1})
      .Event(0.75f, {control, &NewLevelControl::SignboardDropSound_2})
      .Event(1.1f, {control, &NewLevelControl::GetBuksSound})
      .Then("Hidden");
}

/// A card under the bar with the rank and the round's earnings. It all hangs from the rank's text, and fades with it.
void AddRankCard(UIManager& ui, Node& corner) {
  ui.Rank = Label(corner, "", Inked(25), {232, 98}, {240, 32});
  Node& rank = ui.Rank->node();
  // As a child of the text the card would be drawn over it. A canvas one step below that of the
  // top bar puts it behind the text.
  Panel(rank, "ui/card", {0, 18}, {272, 88}).node().Add<Canvas>(order::kCounters - 1);
  Label(rank, Term("Hud.Earned"), Inked(16, kBrown), {-56, 31}, {130, 24}, kLeft);
  ui.SessionEarnings = Amount(rank, "icons/coin", Inked(20), {68, 31}, 84).text;

  auto& animator = rank.Add<Animator>();
  animator.State("Hidden").Set(rank, Prop::Alpha, 0);
  // Fades in within 0.15 seconds, stays until 2.6 and is gone at 3. It ends at alpha 0, the same
  // as "Hidden", so no following state is needed.
  animator.State("RankFade", 3)
      .Track(rank, Prop::Alpha, {{0, 0}, {0.15, 1}, {2.6, 1}, {3, 0}})
      .Track(rank, Prop::Y, {{0, -24}, {0.26, 0, Ease::OutBack}});
}

// The bar is built first, because the level sign is attached to `ui.Experience`.
void AddExperienceBar(UIManager& ui, Node& layer) {
  Node& corner = Stage(layer, "Level", kTopLeft);
  // Created before the bar so that the signs come out from behind it, and kept outside it so that
  // they do not move when the bar slides away.
  Node& signs = Group(corner, "Signs");
  Node& bar = Group(corner, "Experience");
  auto& experience = bar.Add<ExperienceUI>();
  ui.Experience = experience;
  experience.Animator = AddSlide(bar, "ExperienceUIShow", "ExperienceUIHide", kOffTop, true);

  // Holds the whole look of the bar, so that the well, texts and star shrink together on a press.
  // The slide belongs to the parent `bar` and does not interfere.
  Node& button = Group(bar, "RankButton", {164, kBarY}, {308, 60});
  button.Add<Button>(Action{ui, &UIManager::ShowRank}).pressedScale = 0.97f;
  Panel(button, "ui/well", {17, 0}, {274, 46});
  experience.Title = Label(button, "", Outlined(19), {32, -9}, {212, 24}, kLeft);
  Panel(button, "hud/track", {31, 10}, {220, 14});
  // Lies on the track at the same place; the component gets this image in order to show the
  // progress.
  experience.Filler = Art(button, "hud/experience", {31, 10});
  Icon(button, "icons/star", {-118, 0}, 78);
  experience.Level = Label(button, "", Outlined(24), {-118, 4}, {44, 32});

  AddRankCard(ui, signs);
  AddLevelSign(ui, signs);
}

// References to nodes that already belong to the tree, so copying or dropping a `Counter` changes
// nothing on the screen.
struct Counter {
  Node& row;
  Image& icon;
  Text& amount;
};

/// A well that starts at `x` with an icon on its left end. The row's origin is that end.
Counter AddCounter(Node& panel, std::string name, std::string_view icon, float x, float width, float textWidth) {
  // With the origin on the left end, an x within the row is simply a distance along the well.
  Node& row = Group(panel, std::move(name), {x, kBarY});
  Panel(row, "ui/well", {width / 2, 0}, {width, 46});
  // The text's left edge is always at 40, just past the icon, which ends at 4 + 31 = 35. For a
  // width of 120 the centre is at 40 + 60 = 100 and the text ends at 160.
  return {row, Icon(row, icon, {4, 0}, 62),
          Label(row, "", Outlined(27), {40 + textWidth / 2, 0}, {textWidth, 36}, kLeft)};
}

// A round button on the right end of a well, where `x` is about the well's width. It starts
// switched off and is returned so that the caller can keep it for activating.
Node& AddRoundEnd(Node& row, std::string name, const std::string& color, std::string_view icon, float x,
                  Action onClick) {
  Node& button = Art(row, "ui/round-" + color, {x, 0}, 0.68f).node().SetName(std::move(name));
  Icon(button, icon, {0, -2}, 38);
  button.Add<SwellingButton>(std::move(onClick));
  return button.SetActive(false);
}

void AddDrawingsCounter(UIManager& ui, ProfitUI& counters) {
  const Counter drawings = AddCounter(counters.node(), "Drawings", "hud/drawing-unlocked", 1108, 132, 64);
  counters.PuzzlesPanel = drawings.row.SetActive(false);
  counters.PuzzleAccountImage = drawings.icon;
  counters.PuzzleCounter = drawings.amount;
  drawings.amount.fontSize = 21;
  // Replaces the place given by `AddCounter`: the text is smaller and higher here, to leave room
  // for the gauge below it.
  drawings.amount.node().At(69, -7).Sized(68, 26);
  Panel(drawings.row, "hud/track", {68, 11}, {68, 12});
  // Two pixels shorter than the track at either end, so that the track shows as a rim.
  counters.PuzzleImageFilter = Panel(drawings.row, "hud/gauge", {68, 11}, {64, 7});
  // The position in this list is the index of the sprite, so the order matters. The first is the
  // picture that the icon starts with.
  for (const char* level : {"unlocked", "bronze", "silver", "gold", "platinum"}) {
    counters.PuzzzleAcountingSprites.push_back(Sprite::Load(std::string("hud/drawing-") + level));
  }
  counters.PuzzleButtonScript = drawings.row.Add<ButtonActiveScript>();
  counters.PuzzleButtonScript->ActiveButton = AddRoundEnd(drawings.row, "DrawingsCounterButton", "blue",
                                                          "icons/drawings", 132, {ui, &UIManager::ShowPuzzleInfo});
}

// The four counters hang from one panel and slide as one. Only the coins are visible at first; the
// rows of bucks, shares and drawings start switched off.
void AddCounters(UIManager& ui, Node& layer) {
  Node& panel = Group(Stage(layer, "Counters", kTopRight), "Accounting");
  auto& counters = panel.Add<ProfitUI>();
  ui.Accounting = counters;
  counters.Animator = AddSlide(panel, "AccountingShow", "AccountingHide", kOffTop, true);

  const Counter coins = AddCounter(panel, "Coins", "icons/coin", 356, 268, 120);
  // Child 0 is the well, since `AddCounter` adds it first. Adding anything before it there would
  // attach this component to the wrong node.
  coins.row.Child(0).Add<AccountingInfo>();
  counters.CoinImage = coins.icon;
  counters.CoinGoalCenter = coins.icon.node();
  counters.CoinCounter = coins.amount;
  // Starts at 162, just after the amount, which ends at 160, and is aligned to the right towards
  // the end of the well.
  counters.CoinInSecondCounter = Label(coins.row, "", Outlined(19, kLime), {209, 0}, {94, 28}, kRight);

  const Counter bucks = AddCounter(panel, "Bucks", "icons/buck", 662, 152, 82);
  counters.AdditionalParent = bucks.row.SetActive(false);
  counters.BucksImage = bucks.icon;
  counters.BucksCounter = bucks.amount;
  counters.BucksAddButton = AddRoundEnd(bucks.row, "BucksAddButton", "green", "icons/plus", 150,
                                        [] { MainMenuManager::Instance()->ShowIAPMenu(); });

  const Counter shares = AddCounter(panel, "Shares", "icons/share", 878, 168, 98);
  // An area without a picture of its own, laid over the icon and the number. It spans -28 to 140
  // and so ends about where the round plus button begins.
  Group(shares.row, "SharesButton", {56, 0}, {168, 60}).Add<Button>(Action{ui, &UIManager::ShowSharesPopup});
  counters.SharesPanel = shares.row.SetActive(false);
  counters.SharesCounter = shares.amount;
  counters.SharesAddButton = AddRoundEnd(shares.row, "SharesAddButton", "green", "icons/plus", 166,
                                         [] { MainMenuManager::Instance()->ShowSharesMenu(); });

  AddDrawingsCounter(ui, counters);
}

}  // namespace

// The layer's order is the one that the rank card's canvas is set against, so the two must be
// changed together.
void BuildHudTopBar(MainScene& scene) {
  Node& layer = Layer(*scene.hud, "TopBar", order::kCounters);
  AddExperienceBar(*scene.ui, layer);
  AddCounters(*scene.ui, layer);
}

}  // namespace ludrel
