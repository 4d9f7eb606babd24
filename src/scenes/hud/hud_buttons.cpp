/// The buttons around the farm: the two side columns, the modes with their extras, and the shop.
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/kit.h"
#include "shell/ui_manager.h"
#include "shell/widgets/pulse_button.h"

namespace ludrel {
namespace {

// With y growing downwards, a positive y drops a button below the bottom edge. A left-column
// button reaches 92 pixels into the screen with its badge (48 + 28 + 16), so a shift of 100
// carries it clear of the edge.
constexpr Vec2 kOffLeft{-100, 0}, kOffRight{100, 0}, kOffBottom{0, 110};
// Mirrored in the 1280-pixel design: 1280 - 48 = 1232. `AddSideButton` compares a button's x with
// `kLeftColumn` to choose its slide direction, so left buttons must be placed with this very
// constant.
constexpr float kLeftColumn = 48, kRightColumn = 1232;
/// Right of the mode buttons; each mode puts its own extra here.
constexpr Vec2 kExtraPlace{998, 682}, kExtraSize{296, 64};

// Row 0 lies at 120 and row 4 at 120 + 4 * 98 = 512. A face is 68 high, which leaves 30 pixels
// between faces for the caption that hangs over the lower edge.
constexpr float RowY(int row) { return 120 + 98 * static_cast<float>(row); }

// What sets one button apart from its neighbours. `name`, `show` and `hide` are turned into
// strings, so they must not be null, though `hide` may be empty. Only `term` may be null:
// `AddCaption` then makes a red pill with an empty text to be filled in later.
struct Look {
  const char* name;
  const char* icon;
  const char* term;
  const char* show;
  const char* hide;
  // Appended to "ui/button-" for the square faces and passed to `RoundButton` for the modes, so
  // the colour must exist in the shape that is used.
  const char* color = "cream";
};

/// Shows its ring while the farm is in one mode.
class ModeHalo : public Component {
 public:
  explicit ModeHalo(FarmMode mode) : mode_(mode) {}

 private:
  // The ring polls the mode, so whoever changes `GameManager::Mode` has no need to know about it,
  // and exactly the rings of the current mode are visible.
  void Update() override { node().SetAlpha(GameManager::Mode == mode_ ? 1 : 0); }

  FarmMode mode_;
};

// The text box is 8 pixels narrower than the pill, which keeps 4 pixels free at either end: a pill
// of 80 holds a text of 72.
Text& AddCaption(Node& parent, Vec2 at, float width, const char* term) {
  Node& pill = Panel(parent, term ? "hud/pill" : "hud/pill-red", at, {width, 24}).node();
  return Label(pill, term ? Term(term) : "", Inked(16, kWhite), {}, {width - 8, 22});
}

// Needs `made.root` to be set. The badge hangs from the root and not from the face, so it slides
// with the button but stays still while the face is pressed. It starts switched off.
void AddBadge(HudButton& made, Vec2 at) {
  const BadgeParts badge = Badge(*made.root, at);
  made.badge = badge.node.SetActive(false);
  made.badgeText = badge.text;
}

/// The button lies under a root of its own, so that sliding and pressing do not fight over one node.
HudButton AddButton(Node& parent, const Look& look, Vec2 at, Vec2 size, Vec2 away, Action onClick) {
  // Fills in the root, animator, button and icon. The label and badge are left to the caller, and
  // `look.term` is not read here.
  HudButton made;
  made.root = Group(parent, std::string(look.name) + "Place", at, size);
  made.animator = AddSlide(*made.root, look.show, look.hide, away);
  Node& face = Panel(*made.root, std::string("ui/button-") + look.color, {0, 2}, size).node().SetName(look.name);
  made.button = face.Add<Button>(std::move(onClick));
  // The icon sits 7 pixels above the middle. In a face 68 high it then ends 18 below the centre,
  // just above the caption, which starts at 21.
  made.icon = Icon(face, look.icon, {0, -7}, 50);
  return made;
}

// An `AddButton` of fixed size with a caption and a badge, for either column.
HudButton AddSideButton(Node& column, const Look& look, Vec2 at, Action onClick) {
  HudButton made =
      AddButton(column, look, at, {64, 68}, at.x == kLeftColumn ? kOffLeft : kOffRight, std::move(onClick));
  // The caption is a child of the face and so follows its press. Being centred at 33 with a height
  // of 24, it covers the lower edge of the face, which is at 34.
  made.label = AddCaption(made.button->node(), {0, 33}, 80, look.term);
  AddBadge(made, {28, -27});
  return made;
}

/// A looping state in which the button's icon calls for attention.
void AddWiggle(const HudButton& button, const std::string& state) {
  // The state is added to the button's own animator, so entering it replaces whatever slide or
  // idle state was playing there.
  Clip& clip = button.animator->State(state, 2).Loop();
  // The slide is part of the state, so that a hidden button also comes into sight when only this
  // state is played. It comes from the right, which suits buttons of the right column only. The
  // icon rests for 0.6 seconds, swings with shrinking strokes until 1.3, and is upright again for
  // the remainder of the 2-second loop.
  SlideInDuring(clip, *button.root, kOffRight)
      .Track(button.icon->node(), Prop::Rotation,
             {{0, 0}, {0.6, 0}, {0.7, 12}, {0.85, -12}, {1, 9}, {1.15, -6}, {1.3, 0}});
}

// Fills rows 0 to 4 from the top. The `HudButton` values are only handles to nodes in the column,
// so the local ones may go once the `UIManager` has been given what it needs from them.
void AddLeftColumn(MainScene& scene) {
  UIManager& ui = *scene.ui;
  Node& column = Stage(*scene.hud, "LeftColumn", kLeft);
  scene.harvestButton =
      AddSideButton(column, {"HarvestButton", "icons/market", "Hud.Market", "HarvestButtonShow", "HarvestButtonHide"},
                    {kLeftColumn, RowY(0)}, [] { GameManager::HarvestClick(); });
  ui.HarvestButton = scene.harvestButton.animator;

  // Has the same state names as the harvest button but an animator of its own, so the two can be
  // played by one pair of names and still have to be played separately.
  scene.storageButton =
      AddSideButton(column, {"StorageButton", "icons/battery", "Hud.Storage", "HarvestButtonShow", "HarvestButtonHide"},
                    {kLeftColumn, RowY(1)}, {ui, &UIManager::ShowLudrelStoragePopup});
  ui.StorageButton = scene.storageButton.animator;

  const HudButton daily = AddSideButton(
      column, {"DailyRewardsButton", "icons/daily", "Hud.Daily", "DailyRewardsButtonShow", "DailyRewardsButtonHide"},
      {kLeftColumn, RowY(2)}, {ui, &UIManager::ShowDailyRewardsPopup});
  // Switching off the root takes the face, caption and badge away together, whatever state the
  // animator is in.
  daily.root->SetActive(false);
  ui.DailyRewardsButtonAnimator = daily.animator;
  ui.dailyRewardsAlert = daily.badge;

  const HudButton quests =
      AddSideButton(column, {"QuestsButton", "icons/quests", "Hud.Quests", "QuestsButtonShow", "QuestsButtonHide"},
                    {kLeftColumn, RowY(3)}, {ui, &UIManager::ShowQuestsPopup});
  quests.root->SetActive(false);
  ui.QuestsButtonAnimator = quests.animator;
  ui.questsAlert = quests.badge;

  // An empty place in the last row, kept by the scene for something to be put in later.
  scene.recycleSlot = Group(column, "RecyclePlace", {kLeftColumn, RowY(4)}, {64, 64});
}

// `box` refers to the scene's own field, so it has to be assigned before the states are added, and
// the scene sees the finished button.
void AddBoxButton(MainScene& scene, Node& column) {
  HudButton& box = scene.boxButton;
  box = AddSideButton(column, {"DrawButton", "icons/box", "Hud.Boxes", "DrawButtonShow", ""}, {kRightColumn, RowY(2)},
                      {scene.game, &GameManager::OpenShoeBox});
  AddWiggle(box, "Alert");
  // Leaving "Alert" in mid-swing would leave the icon tilted, so this state also sets its rotation
  // back to 0.
  SlideInDuring(box.animator->State("Idle", 0.3f), *box.root, kOffRight).Set(box.icon->node(), Prop::Rotation, 0);
  box.animator->Transition("", "Alert", "Alert");
  box.animator->Transition("", "Idle", "Idle");
  // The badge is on from the start but lies under the root, so it appears together with the button
  // once the root is activated.
  box.badge->SetActive(true);
  box.root->SetActive(false);
  scene.ui->DrawingGoal = box.root;
}

// Fills rows 0 to 3. Gifts and drawings are both placed in row 1, so they must not be shown at the
// same time.
void AddRightColumn(MainScene& scene) {
  UIManager& ui = *scene.ui;
  Node& column = Stage(*scene.hud, "RightColumn", kRight);
  // Without a term the caption is a red pill with no text. It stays reachable through
  // `scene.offerButton.label`, and the button is given no action here.
  scene.offerButton = AddSideButton(
      column,
      {"SpecialOffersButton", "icons/offer", nullptr, "SpecialOffersButton_Show", "SpecialOffersButton_Hide", "orange"},
      {kRightColumn, RowY(0)}, {});
  // Sways on an animator separate from the button's, so it goes on through the show and hide
  // states. A wiggle on this button would compete with it for the icon's rotation.
  Sway(scene.offerButton.icon->node(), 5, 1.6f);
  ui.SpecialOffersButton = scene.offerButton.animator;

  // Only friends mode shows the gifts, and it hides the drawings.
  scene.giftButton = AddSideButton(column, {"GiftButton", "hud/gift", "Hud.Gifts", "GiftButtonShow", "GiftButtonHide"},
                                   {kRightColumn, RowY(1)}, {scene.game, &GameManager::MoleFBConnect});
  // This state brings the button in by itself, so it can be played in place of "GiftButtonShow".
  AddWiggle(scene.giftButton, "GiftButtonPresent");
  scene.giftButton.badge->SetActive(true);
  ui.GiftButton = scene.giftButton.animator;
  // The badge's "!" is only its first text; the `UIManager` gets hold of it to write a count
  // there.
  ui.GiftButtonCounter = scene.giftButton.badgeText;

  scene.puzzleButton = AddSideButton(
      column, {"PuzzleButton", "icons/drawings", "Hud.Drawings", "HarvestButtonShow", "HarvestButtonHide"},
      {kRightColumn, RowY(1)}, {ui, &UIManager::ShowPuzzleInfo});
  ui.PuzzlePopupButton = scene.puzzleButton.animator;

  AddBoxButton(scene, column);

  // Starts switched off and is given neither a hide state name nor an action here.
  scene.rateButton = AddSideButton(column, {"RateMeButton", "icons/rate", "Hud.Rate", "RateButtonShow", ""},
                                   {kRightColumn, RowY(3)}, {});
  scene.rateButton.root->SetActive(false);
  ui.RateMeButtonAnimator = scene.rateButton.animator;
}

void AddShopButton(MainScene& scene) {
  HudButton& shop = scene.shopButton;
  // Made with `AddButton` because it is larger than the side buttons and carries its name on the
  // face instead of in a pill. The menu's instance is looked up on the click, so it need not exist
  // while the HUD is being built.
  shop = AddButton(Stage(*scene.hud, "ShopCorner", kBottomRight),
                   {"MainMenuButton", "icons/shop", nullptr, "MainMenuButtonShow", "MainMenuButtonHide", "orange"},
                   {1216, 657}, {104, 106}, kOffBottom, [] { MainMenuManager::Instance()->ShowMainMenu(); });
  // Replaces the place and size that `AddButton` gave the icon, to suit a face 106 high with a
  // label in its lower part.
  shop.icon->node().At(0, -15).Sized(70, 70);
  shop.label = Label(shop.button->node(), Term("Hud.Shop"), Outlined(24), {0, 27}, {92, 30});
  AddBadge(shop, {44, -45});
}

// The round counterpart of `AddButton`. It does not fill in `icon`, so a mode button cannot be
// handed to `AddWiggle`, which reads it.
HudButton AddModeButton(Node& row, const Look& look, float x, FarmMode mode, Action onClick) {
  HudButton made;
  made.root = Group(row, std::string(look.name) + "Place", {x, 664});
  made.animator = AddSlide(*made.root, look.show, look.hide, kOffBottom);
  // Added before the button so that it lies behind it, with only its rim showing. Alpha 0 keeps
  // the ring from flashing up before its first update.
  Art(*made.root, "hud/halo", {}, 1.08f).node().SetAlpha(0).Add<ModeHalo>(mode);
  made.button = RoundButton(*made.root, look.name, look.color, look.icon, {}, 74, std::move(onClick)).button;
  made.label = AddCaption(*made.root, {0, 39}, 70, look.term);
  return made;
}

// The four buttons stand 96 pixels apart from 496 to 784, which centres them on 640, the middle of
// the design. Build, eco and X2 answer to the same state names, while friends has its own pair and
// can come and go separately.
void AddModeButtons(MainScene& scene, Node& row) {
  UIManager& ui = *scene.ui;
  const char* show = "BuildButtonShow";
  const char* hide = "BuildButtonHide";
  const HudButton build = AddModeButton(row, {"BuildButton", "icons/build", "Hud.Build", show, hide, "orange"}, 496,
                                        FarmMode::Build, {scene.game, &GameManager::SwitchBuild});
  const HudButton eco = AddModeButton(row, {"EcoButton", "icons/eco", "Hud.Eco", show, hide, "green"}, 592,
                                      FarmMode::Eco, {scene.game, &GameManager::SwitchEco});
  // Not const like its neighbours, because `AddBadge` writes the badge into it.
  HudButton x2 = AddModeButton(row, {"X2Button", "icons/double", "Hud.X2", show, hide, "violet"}, 688, FarmMode::X2,
                               {scene.game, &GameManager::SwitchX2});
  const HudButton friends = AddModeButton(
      row, {"FacebookButton", "icons/friends", "Hud.Friends", "FBFriendButtonShow", "FBFriendButtonHide", "blue"}, 784,
      FarmMode::AddFriendFarmers, {scene.game, &GameManager::FBConnect});
  AddBadge(x2, {28, -28});

  ui.BuildButton = build.button;
  ui.BuildButtonAnimator = build.animator;
  ui.EcoButton = eco.button;
  ui.EcoButtonAnimator = eco.animator;
  ui.X2Button = x2.button;
  ui.X2ButtonAnimator = x2.animator;
  ui.x2Allert = x2.badge;
  ui.FacebookButton = friends.button;
  ui.FacebookButtonAnimator = friends.animator;
}

// The extras lie on the same spot, so they start switched off and at most one should be active at
// a time.
Button& AddExtraButton(Node& row, std::string name, const std::string& color, Action onClick) {
  // The face covers 850 to 1146, between the friends button, which ends at 821, and the shop,
  // which starts at 1164. At a pulse of 1.03 it grows by about 4 pixels on either side and still
  // fits.
  Node& face = Panel(row, "ui/button-" + color, kExtraPlace, kExtraSize).node().SetName(std::move(name));
  Button& button = face.SetActive(false).Add<Button>(std::move(onClick));
  auto& pulse = face.Add<PulseButton>();
  pulse.loopOnStart = true;
  pulse.targetLoopScale = {1.03, 1.03};
  pulse.loopSpeed = 0.4f;
  return button;
}

void AddModeExtras(UIManager& ui, Node& row) {
  ui.IncreaseEco10Button = AddExtraButton(row, "IncreaseEco10Button", "blue", {ui, &UIManager::ShowIncreseEco});
  Node& eco = ui.IncreaseEco10Button->node();
  Icon(eco, "icons/video", {-114, -5}, 44);
  Label(eco, Term("Hud.EcoBoost"), Outlined(21), {24, -5}, {224, 46});

  ui.X2ForBucksButton =
      AddExtraButton(row, "X2ForBucksButton", "violet", [] { BonusManager::Instance()->ShowAllX2Popup(); });
  // The tutorial's finger aims well above this button's pivot, and must still land on it.
  const Vec2 toFoot{0, kExtraSize.y / 2};
  // Moving the pivot to the foot would shift the button up by half its height, so its place moves
  // down by the same 32 pixels, from 682 to 714. The "Face" group moves back up by 32, so that its
  // children can still be placed from the middle.
  Node& x2 = Group(ui.X2ForBucksButton->node().Pivot(kBottom).At(kExtraPlace + toFoot), "Face", -toFoot);
  ui.X2ForBuckDescription = Label(x2, "", Outlined(19), {-52, -5}, {164, 48});
  // Of the 64 pixels the icon takes 27 * 1.2 = 32.4 and the gap 5.4, which leaves 26.2 for the
  // number.
  ui.X2ForBucksValue = Amount(x2, "icons/buck", Outlined(27), {86, -5}, 64).text;

  // A plain card in the place of the extra buttons, with no action on it. It starts inactive, so
  // it has to be activated besides playing its slide.
  Node& payDay = Panel(row, "ui/card", kExtraPlace, kExtraSize).node().SetName("PayDay").SetActive(false);
  Icon(payDay, "icons/clock", {-116, -3}, 42);
  Label(payDay, Term("Hud.PayDay"), Inked(18, kBrown), {-42, -3}, {100, 46}, kLeft);
  ui.PayDayCounterFarmerMode = Label(payDay, "", Inked(23), {74, -3}, {128, 32});
  ui.AddFriendFarmersModePopup =
      AddSlide(payDay, "ShowAddFriendFarmersModePopup", "HideAddFriendFarmersModePopup", kOffBottom);
}

}  // namespace

// `scene.hud`, `scene.ui` and `scene.game` must be set before this, since they are dereferenced or
// bound into actions while building.
void BuildHudButtons(MainScene& scene) {
  AddLeftColumn(scene);
  AddRightColumn(scene);
  AddShopButton(scene);
  // The extras share the stage of the mode buttons and so keep to the bottom middle with them,
  // whatever the screen's width.
  Node& row = Stage(*scene.hud, "Modes", kBottom);
  AddModeButtons(scene, row);
  AddModeExtras(*scene.ui, row);
}

}  // namespace ludrel
