/*
 * Builds the shop overlay and ties it to the HUD. BuildShop adds the managers, then a hidden root
 * with a veil and a sliding sheet, and AddPages makes the tabs and pages in it. AddPage creates
 * one tab with its page; the Fill functions then stock the pages and hand the menu and the
 * tutorial the nodes they use. The MainMenuManager is the common point: taps on the tabs call its
 * methods, and it keeps the pages. The HUD and the tutorial must exist beforehand.
 */
#include "scenes/shop/shop_scene.h"

#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/shop/main_menu_updater.h"
#include "features/shop/settings_menu_manager.h"
#include "features/shop/shop_manager.h"
#include "features/shop/special_offers_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/main_scene.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/shop/settings_page.h"
#include "scenes/shop/shop_slot.h"
#include "shell/ui_manager.h"
#include "shell/widgets/scroll_restarter.h"

namespace ludrel {
namespace {

using enum GameCurrency;

// The centre that shelves, covers and the settings tiles share, so that they take the same part of
// the panel.
constexpr Vec2 kShelfAt{640, 462};
constexpr float kShelfWidth = 994;
/// A slot of several currencies serves the one at its number.
const std::vector<GameCurrency> kAnyCurrency = {Coins, Bucks, Shares};
// Places in kAnyCurrency, counted from 1. Number 3 stands for Shares, so the list and these
// numbers must change together.
constexpr int kCoinsNumber = 1, kBucksNumber = 2, kSharesNumber = 3;

/// Sits on a page, and raises the page's tab while the page is shown.
class TabHighlight : public Component {
 public:
  // Follows the page being enabled and disabled, so the tab is right whichever code shows the
  // page.
  TabHighlight(Node& resting, Node& chosen) : resting_(resting), chosen_(chosen) {}

 private:
  void OnEnable() override { Choose(true); }
  void OnDisable() override { Choose(false); }
  void Choose(bool chosen) {
    // Either face may already be gone when OnDisable runs, so each reference is tested before use.
    if (resting_) resting_->SetActive(!chosen);
    if (chosen_) chosen_->SetActive(chosen);
  }

  Ref<Node> resting_, chosen_;
};

/// A thumb in a groove under a shelf that is longer than the page.
class ScrollHint : public Component {
 public:
  // The thumb has 240 - 96 = 144 to travel, 72 to either side of the middle.
  static constexpr float kGroove = 240, kThumb = 96;

  explicit ScrollHint(ScrollView& view) : view_(view) {}

 private:
  // Hides through alpha and leaves the node active, so the hint goes on watching the range and can
  // come back when the shelf grows.
  void Advance() override {
    node().SetAlpha(view_->Range() > 0 ? 1 : 0);
    // Position 0 puts the thumb at -72, 0.5 at 0 and 1 at 72. The clamp keeps it in the groove
    // when the shelf is pulled past an end. The thumb must be the first child.
    node().Child(0).At((Clamp01(view_->HorizontalPosition()) - 0.5f) * (kGroove - kThumb), 0);
  }

  Ref<ScrollView> view_;
};

Node& AddPill(Node& parent, Vec2 at, float width, Color color) {
  Image& pill = Panel(parent, "ui/veil", at, {width, 8});
  pill.sliceScale = 0.28f;
  pill.color = color;
  return pill.node();
}

/// The overlay while it is being put together.
struct Overlay {
  /// Adds the next tab and its page; `button` and the result are what the menu keeps of them.
  Node& AddPage(const std::string& name, std::string_view icon, Ref<Node>& button, Action onClick) const {
    // The count is read before the new tab joins, so the first tab stands at 226, the second at
    // 362 and the seventh at 1042. Any other child of `tabs` would leave a hole in the row.
    button = Group(tabs, "Tab." + name, {226 + 136 * tabs.ChildCount(), 142}, {128, 84});
    button->Add<Button>(std::move(onClick));
    const std::string caption = Term("Shop.Tab." + name);
    Node& resting = Panel(*button, "ui/tab", {0, 6}, {128, 96}).node();
    Icon(resting, icon, {0, -20}, 46);
    Label(resting, caption, Outlined(20), {0, 15}, {116, 26});
    Node& chosen = Panel(*button, "ui/button-orange", {0, 2}, {128, 120}).node().SetActive(false);
    Icon(chosen, icon, {0, -26}, 58);
    Label(chosen, caption, Outlined(24), {0, 16}, {116, 30});

    // The page goes off before it gets its TabHighlight, so building it does not raise its tab.
    // This matches the chosen face, which starts off too.
    Node& page = Group(pages, name).SetActive(false);
    page.Add<TabHighlight>(resting, chosen);
    Label(page, Term("Shop.Heading." + name), Inked(25, kBrown), {640, 229}, {920, 36});
    return page;
  }

  Node& tabs;
  Node& pages;
};

/// A row of slots that scrolls when it must; answers the node to add them to.
Node& AddShelf(Node& page, float gap = 10) {
  // The extra 28 in height makes room for the padding of 14 above and below the slots.
  ScrollView& view =
      List(page, kShelfAt - Vec2(0, 4), {kShelfWidth, kSlotHeight + 28}, Layout::kRow, {gap, 0}, {11, 14});
  view.node().Add<ScrollRestarter>();
  // The thumb goes into the groove before the hint is added, since the hint moves the groove's
  // first child.
  Node& groove = AddPill(page, {640, 666}, ScrollHint::kGroove, Color::Hex(0xe8c992));
  AddPill(groove, {}, ScrollHint::kThumb, kBrown);
  groove.Add<ScrollHint>(view);
  return view.Content();
}

// Numbers the slots from 1 and gives them a single currency. The scene owns the slots; the
// pointers are for further set-up. Callers that take front() must ask for at least one.
std::vector<BuyItemController*> AddSlots(Node& shelf, const SlotLook& look, GameCurrency currency, int count) {
  std::vector<BuyItemController*> slots;
  for (int number = 1; number <= count; ++number) slots.push_back(&AddSlot(shelf, look, {currency}, number));
  return slots;
}

// Hands the same slot back, so it can wrap a call of AddSlot.
BuyItemController& OnlyFor(BonusType type, BuyItemController& slot) {
  slot.FilterBonus = true;
  slot.FilterBonusType = type;
  return slot;
}

// The number picks the currency out of kAnyCurrency, so a hot pick can cost something other than
// its neighbours on the page.
BuyItemController& AddHotPick(Node& shelf, int number) {
  BuyItemController& slot = AddSlot(shelf, {"gold"}, kAnyCurrency, number);
  Image& tag = Panel(slot.node(), "ui/button-red", {0, -184}, {124, 38});
  tag.sliceScale = 0.6f;
  Label(tag.node(), Term("Shop.HotPick"), Outlined(19), {0, -3}, {108, 26});
  return slot;
}

struct Cover {
  Node& node;
  Text& text;
};

/// Hides a page's goods behind a picture and a few words.
Cover AddCover(Node& page, std::string_view picture, const std::string& title) {
  // The box hit shape lets the whole cover catch taps, which keeps them from the slots behind it.
  Node& cover = Panel(page, "ui/card", kShelfAt, {976, kSlotHeight + 12}).node().SetHitShape(HitShape::Box);
  Panel(cover, "ui/showcase-gold", {-290, -4}, {330, 308});
  Bob(Icon(cover, picture, {-290, -4}, 270).node(), 5, 3);
  Label(cover, Term(title), Inked(42), {180, -118}, {540, 54});
  // The cover starts hidden and its text empty. The caller writes the text and gives the node to
  // the menu.
  return {cover.SetActive(false), Label(cover, "", Inked(27, kBrown), {180, -14}, {520, 140})};
}

void FillCoinsPage(Node& page, TutorialManager& tutorial) {
  Node& shelf = AddShelf(page);
  const auto slots = AddSlots(shelf, {"blue"}, Coins, 8);
  // The plain slots leave out the drawings, which have a page of their own in FillBoxesPage.
  for (BuyItemController* slot : slots) {
    slot->ExcludeBonus = true;
    slot->ExcludeBonusType = BonusType::AddDrawings;
  }
  AddHotPick(shelf, kSharesNumber).IsMinimumIndicative = true;
  AddHotPick(shelf, kBucksNumber).Random = true;
  // The tutorial gets the first slot twice, as a controller and as a node. A slot put before it
  // would move the tutorial's step.
  tutorial.AutoProgress1 = slots.front();
  tutorial.AutoprogressButton = slots.front()->node().SetLayer("TutorialAutoProgress1");
}

void FillSharesPage(Node& page, TutorialManager& tutorial) {
  tutorial.All3xButton = AddSlots(AddShelf(page), {"violet"}, Shares, 8).front()->node().SetLayer("TutorialAll3x");
}

// Four slots of 228, three gaps of 17 and the padding of 11 at both ends take 985 of the shelf's
// 994, so this page has no need to scroll.
void FillStoragePage(Node& page, MainMenuManager& menu) {
  Node& shelf = AddShelf(page, 17);
  const SlotLook look{"blue", 228};
  OnlyFor(BonusType::AddStorageSeconds, AddSlot(shelf, look, {Shares, Bucks}, 1));
  OnlyFor(BonusType::AddStoragePercents, AddSlot(shelf, look, {Shares}, 1));
  OnlyFor(BonusType::AddStoragePercents, AddSlot(shelf, look, {Bucks}, 1));
  OnlyFor(BonusType::MaximizeStorage, AddSlot(shelf, look, {Bucks}, 2));

  const Cover cover = AddCover(page, "offers/full-storage", "Shop.Storage.Full.Title");
  cover.text.SetText(Term("Shop.Storage.Full.Text"));
  // Five stars, 72 apart and centred on x = 180 under the words: from 36 to 324.
  for (int star = -2; star <= 2; ++star) Icon(cover.node, "icons/star", {180 + 72 * star, 110}, 64);
  menu.StorageMenuLocker = cover.node;
}

void FillBoxesPage(Node& page, MainMenuManager& menu, TutorialManager& tutorial) {
  // The capture makes the row once, when the lambda is created, so both calls add to the same row.
  // Two slots fit as they stand, hence a plain row and not a scrolling shelf.
  const auto add_box_slot = [shelf = &Row(page, {395, kShelfAt.y - 4}, 17)](int number) {
    BuyItemController& slot = OnlyFor(BonusType::AddDrawings, AddSlot(*shelf, {"gold", 228}, kAnyCurrency, number));
    slot.IsMinimumIndicative = true;
    return &slot;
  };
  tutorial.BuyDrawWithCoin = add_box_slot(kCoinsNumber);
  tutorial.BuyDrawButton = tutorial.BuyDrawWithCoin->node().SetLayer("TutorialBuyDraw");
  add_box_slot(kBucksNumber);

  Label(page, Term("Shop.Boxes.Title"), Inked(36), {880, 292}, {440, 46});
  Label(page, Term("Shop.Boxes.Text"), Inked(25, kBrown), {772, 490}, {216, 280});
  AddForeman(page, {1042, 646}, 0.74f);

  // Comes after the goods, so that it lies over them. The menu gets the cover, its words and the
  // counter beside the goal.
  const Cover cover = AddCover(page, "offers/drawing", "Shop.Locked.Title");
  Icon(cover.node, "icons/lock", {-178, 100}, 80);
  Node& goal = Panel(cover.node, "ui/well", {180, 110}, {240, 56}).node();
  Label(goal, Term("Shop.Locked.Goal"), Outlined(26, kGold), {-52, 0}, {96, 36});
  menu.ShoeBoxLockerCounterText = Label(goal, "", Outlined(30), {50, 0}, {104, 40});
  menu.ShoeBoxLockerDescriptionText = cover.text;
  menu.ShoeBoxLocker = cover.node;
}

// The order of these calls is the order of the tabs. The pages are made first and stocked
// afterwards, because the Fill calls read them back from the menu.
void AddPages(const Overlay& overlay, MainMenuManager& menu, TutorialManager& tutorial) {
  using Menu = MainMenuManager;
  menu.CoinsMenu = overlay.AddPage("Coins", "icons/coin", menu.CoinsMenuButton, {menu, &Menu::ShowCoinMenu});
  menu.SharesMenu = overlay.AddPage("Shares", "icons/share", menu.SharesMenuButton, {menu, &Menu::ShowSharesMenu});
  menu.BucksMenu = overlay.AddPage("Bucks", "icons/buck", menu.BucksMenuButton, {menu, &Menu::ShowBucksMenu});
  menu.StorageMenu =
      overlay.AddPage("Storage", "icons/battery", menu.StorageMenuButton, {menu, &Menu::ShowStorageMenu});
  // ShowShoeBoxMenu takes an argument, so a lambda supplies it where the other tabs pass the
  // method itself.
  menu.ShoeBoxMenu =
      overlay.AddPage("ShoeBox", "icons/box", menu.ShoeBoxMenuButton, {menu, [&menu] { menu.ShowShoeBoxMenu(true); }});
  menu.IAPMenu = overlay.AddPage("IAP", "icons/shop", menu.IAPMenuButton, {menu, &Menu::ShowIAPMenu});
  Node& settings =
      overlay.AddPage("Settings", "icons/settings", menu.SettingsMenuButton, {menu, &Menu::ShowSettingsMenu});

  FillCoinsPage(*menu.CoinsMenu, tutorial);
  FillSharesPage(*menu.SharesMenu, tutorial);
  // One slot for each of the nine items: the storage items among them use up a place, though they are sold elsewhere.
  AddSlots(AddShelf(*menu.BucksMenu), {"green"}, Bucks, 9);
  FillStoragePage(*menu.StorageMenu, menu);
  FillBoxesPage(*menu.ShoeBoxMenu, menu, tutorial);
  // Five slots of 186, four gaps of 10 and the padding take 992 of 994, so the row just fits.
  AddSlots(AddShelf(*menu.IAPMenu), {"gold", 186}, RealMoney, 5);
  menu.SettingsMenu = BuildSettingsPage(settings, Group(settings, "Middle", kShelfAt));
}

// The sheet drops in from 860 above, passes its place by 18 at 0.3 seconds and settles at 0.45,
// when the state ends. The setter holds `sheet` by reference, so the node has to live as long as
// the animator; both are in the same tree.
void AnimateOpening(Node& root, Node& veil, Node& sheet) {
  Animator& animator = root.Add<Animator>();
  animator.State("Waiting").Set(veil, Prop::Alpha, 0);
  animator.State("ShowMainMenu", 0.45f)
      .Track(veil, Prop::Alpha, {{0, 0}, {0.25, 1}})
      .Track({sheet, [&sheet](float y) { sheet.At(0, y); }}, {{0, -860}, {0.3, 18, Ease::OutCubic}, {0.45, 0}});
}

// Links both ways: the HUD learns of the menu, and the menu and the offers get the HUD's
// animators, badges and timer to drive.
void WireHud(MainScene& scene, MainMenuManager& menu, SpecialOffersManager& offers) {
  scene.ui->MainMenu = menu;
  menu.MainMenuButton = scene.shopButton.animator;
  menu.MainMenuButtonSign = scene.shopButton.badge;
  menu.MainMenuButtonBox = scene.boxButton.animator;
  menu.MainMenuButtonBoxCounter = scene.boxButton.badgeText;
  offers.ExternelSOTimer = scene.offerButton.label;
  scene.offerButton.button->onClick.Add({offers, &SpecialOffersManager::Show});
}

}  // namespace

// The managers sit on the shop node, and the overlay below it is what starts switched off. They
// can therefore run while the shop is closed.
void BuildShop(MainScene& scene) {
  Node& shop = *scene.shop;
  shop.Add<ShopManager>().LockColor = Color::Hex(0xeef1f8);
  shop.Add<MainMenuUpdater>();
  auto& menu = shop.Add<MainMenuManager>();
  // BuildOfferPopups reaches this SpecialOffersManager through its Instance(), so the shop has to
  // be built before the popups.
  WireHud(scene, menu, shop.Add<SpecialOffersManager>());

  Node& root = shop.AddChild("MainMenu").Stretch().SetActive(false);
  Node& veil = Veil(root).node();
  Node& sheet = Group(root, "Sheet").Anchor(kCenter);
  AnimateOpening(root, veil, sheet);
  menu.MainMenu = root;
  scene.ui->MainMenuChild = sheet;

  Node& stage = Stage(sheet, "Stage");
  // The tabs come before the panel in the tree and the pages after it. A resting tab reaches down
  // to 196 and the panel begins at 180, so the panel covers the tab's lower edge.
  Node& tabs = Group(stage, "Tabs");
  Panel(stage, "ui/panel", {640, 446}, {1032, 532});
  AddPages({tabs, Group(stage, "Pages")}, menu, *scene.ui->Tutorial);
  menu.CloseButton =
      RoundButton(stage, "Shop.Close", "red", "icons/close", {1148, 196}, 68, {menu, &MainMenuManager::HideMainMenu})
          .node;
}

}  // namespace ludrel
