// The drawings screen: two tabs, the collection, and the design office that takes orders.
#include "data/db_manager.h"
#include "features/drawings/puzzle_manager.h"
#include "features/drawings/puzzle_manager_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/rewards/cards.h"
#include "scenes/rewards/rewards_scene.h"
#include "shell/widgets/auto_scroller.h"
#include "shell/widgets/bonus_chaines_helper.h"
#include "shell/widgets/scroll_restarter.h"

namespace ludrel {
namespace {

/// The tab is blue, and orange while its panel is shown.
class TabLight : public Component {
 public:
  // Belongs on the panel, not on the tab: showing or hiding the panel enables or disables this
  // component, and that recolours the tab. No other code has to keep the two in step.
  explicit TabLight(Image& face) : face_(face) {}

 private:
  void OnEnable() override { face_->sprite = Sprite::Load("ui/button-orange"); }
  // The face is tested because it may already be gone when the panel is disabled, for example
  // while the scene is torn down.
  void OnDisable() override {
    if (face_) face_->sprite = Sprite::Load("ui/button-blue");
  }

  Ref<Image> face_;
};

// The panel must exist before its tab, because the light is added to the panel.
Node& AddTab(Node& body, Node& panel, std::string name, std::string_view term, std::string_view icon, float x,
             Action onClick) {
  const ButtonParts tab = TextButton(body, std::move(name), "blue", Term(term), {x, -206}, {270, 62}, onClick, icon);
  panel.Add<TabLight>(tab.face);
  return tab.node;
}

void BuildCollection(Node& panel, PuzzleManager& screen) {
  const float height = kCardRows * kCardPitch.y;
  ScrollView& view = Group(panel, "Collection", {0, 32}, {856, height}).Add<ScrollView>(Axis::Horizontal);
  view.node().Add<ScrollRestarter>();
  // One column for each plant of three grades: 30 types would give 10 columns and a content 1520
  // px wide. This matches the spacing in BuildPuzzleCard, so the last column ends at the content's
  // edge.
  const auto plants = DbManager::GetIncomeMakerTypes().size() / kCardRows;
  screen.CardsParent = view.Content().Sized(plants * kCardPitch.x, height);
  Label(panel, Term("Drawings.Hint"), Inked(19, kBrown), {0, 250}, {820, 24});
}

/// A sheet over the cards that explains their chains of bonuses, and the button that brings it up.
void BuildHelp(Node& panel) {
  Node& help = Group(panel, "Help");
  Node& sheet = Panel(help, "ui/card", {0, 34}, {620, 330}).node().SetHitShape(HitShape::Box).SetActive(false);
  Label(sheet, Term("Drawings.Help.Title"), Inked(30), {0, -128}, {560, 40});
  auto& scroller = sheet.Add<AutoScroller>();
  scroller.autoRepeatDelay = 4;
  scroller.scroll = List(sheet, {0, 20}, {560, 240}, Layout::kColumn, {});
  // The height is given as 0 and then taken from the text by FitHeight, so the list can scroll a
  // text of whatever length.
  scroller.contentText = Label(scroller.scroll->Content(), Term("Drawings.Help.Text"), Inked(23, kBrown), {}, {540, 0});
  scroller.contentText->FitHeight();

  // The animator is on the outer node, since the sheet is switched off while closed and could not
  // run the animation that opens it.
  auto& helper = help.Add<BonusChainesHelper>();
  helper.AnimatorController = help.Add<Animator>();
  const Action forget{helper, [&helper] { helper.IsVisible = false; }};  // The screen may close while the sheet is up.
  // The event at time 0 clears the helper's flag whenever this state starts, including after
  // "BonusChainsHelperPanelHide", which leads here. Otherwise the flag could still say that the
  // sheet is up, and the next press would try to hide it.
  helper.AnimatorController->State("Closed").Set(sheet, Prop::Active, 0).Event(0, forget);
  helper.AnimatorController->State("BonusChainsHelperPanelShow", 0.26f)
      .Set(sheet, Prop::Active, 1)
      .Track(sheet, Prop::Scale, {{0, 0.8}, {0.26, 1, Ease::OutBack}});
  helper.AnimatorController->State("BonusChainsHelperPanelHide", 0.14f)
      .Track(sheet, Prop::Scale, {{0, 1}, {0.14, 0, Ease::InQuad}})
      .Then("Closed");
  TextButton(help, "Drawings.Help", "cream", "?", {-392, -206}, {62, 62},
             {helper, &BonusChainesHelper::ShowHideBonusChainHelper});
}

void BuildOrderDesk(Node& panel, PuzzleManager& screen) {
  constexpr float kX = 120;
  Panel(panel, "popups/speech", {kX - 14, -112}, {582, 98});
  Label(panel, Term("Drawings.Order.Description"), Inked(25), {kX, -116}, {520, 78});

  Node& stage = Panel(panel, "popups/stage-blue", {kX, 44}, {553, 185}).node();
  Rays(Group(stage, "Sunlight", {}, {540, 178}).Clip(), {180, 0}, 400);
  Node& box = Group(stage, "Box", {180, 0}).SetScale(0.8f);
  Art(box, "rewards/box-body");
  Art(box, "rewards/box-lid");
  Bob(box, 4, 2);

  // The bar is 330 px long, three steps of 110, from x = -247 to 83. The video icons stand over
  // the middles of the thirds, at -192, -82 and 28, and the two dividers mark the borders between
  // them, at -137 and -27.
  constexpr Vec2 kBar{-82, 42};
  constexpr float kStep = 110;
  screen.PuzzlePartFiller = ProgressBar(stage, kBar, {3 * kStep, 40}, kLime);
  for (const float step : {-1, 0, 1}) Icon(stage, "icons/video", {kBar.x + step * kStep, -24}, 78);
  for (const float step : {-0.5f, 0.5f})
    Panel(stage, "rewards/shade", kBar + Vec2(step * kStep, 0), {4, 36}).color = kInk;

  Button& watch =
      *AddPopupButton(panel, "Drawings.Watch", {"Drawings.Order.Watch", "", "icons/video"}, {kX, 204}).button;
  watch.onClick.Add({screen, &PuzzleManager::Buy});
  // The manager gets the whole node besides the click, so it can act on the button itself.
  screen.ViewButton = watch.node();
  AddForeman(panel, {-290, 306}, 1.2f);
}

}  // namespace

// The popup and the PuzzleManager share one node. The collection is shown first: its panel is
// active, so its tab turns orange, while the order panel starts switched off and its tab keeps the
// blue it was made with. Both panels are made before the tabs, which need them, and are filled
// last.
void BuildDrawingsScreen(Node& panels) {
  auto& popup = AddPopup<PuzzleManagerPopup>(panels, PopupType::PuzzleManager);
  Node& body = *BuildFrame(popup, "Drawings.Title", {900, 580}).body;
  PuzzleManager& screen = popup.node().Add<PuzzleManager>();
  screen.PuzzlePanel = Group(body, "PuzzlePanel");
  screen.OrderPanel = Group(body, "OrderPanel").SetActive(false);
  screen.PuzzleButton = AddTab(body, *screen.PuzzlePanel, "Drawings.Cards", "Drawings.Tab.Cards", "icons/drawings",
                               -142, {screen, &PuzzleManager::ShowPuzzlePanel});
  screen.OrderButton = AddTab(body, *screen.OrderPanel, "Drawings.Order", "Drawings.Tab.Order", "icons/box", 142,
                              {screen, &PuzzleManager::ShowOrderPanel});
  BuildCollection(*screen.PuzzlePanel, screen);
  BuildHelp(*screen.PuzzlePanel);
  BuildOrderDesk(*screen.OrderPanel, screen);
}

}  // namespace ludrel
