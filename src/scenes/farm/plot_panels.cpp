/*
 * Builds the four panels that share one spot under a plant, each hidden at first, and gives their
 * parts to the views that drive them. A panel has two canvases: its own node at the level of the
 * plants, and a face above them that carries what is read. AddPurchase makes what the hiring and
 * eco panels have in common; the other two are put together from the same small helpers. The
 * panels overlap, so one can be seen properly only while the rest are hidden.
 */
#include "scenes/farm/plot_panels.h"

#include "core/plots/income_collect_ui.h"
#include "core/plots/income_purchase_ui.h"
#include "scenes/farm/sites.h"
#include "scenes/farm/trim.h"
#include "services/social/friend_farmer_ui.h"

namespace ludrel {
namespace {

constexpr Vec2 kTagPlace{62, -32};

/// The panel's own node lies among the plants, so that the walking worker can be put into it. Its face lies above them.
template <class View>
View& AddPanel(Node& plant, std::string name) {
  Node& panel = Group(plant, std::move(name), kPanelPlace).SetActive(false);
  panel.Add<Canvas>(order::kPlots);
  return panel.Add<View>();
}

Node& AddFace(Node& panel) {
  Node& face = Group(panel, "Face");
  face.Add<Canvas>(order::kPlotPanels);
  return face;
}

/// A dial; the result is the ring that fills round it.
Image& AddDial(Node& dial, std::string_view ringSprite) {
  Art(dial, "farm/dial");
  Image& ring = Art(dial, ringSprite);
  ring.fillMethod = FillMethod::Radial;
  // The ring starts empty; a fill of 0.25 would close a quarter of it.
  ring.fillAmount = 0;
  return ring;
}

Text& AddTag(Node& parent, Vec2 at, float width = 56) {
  Node& tag = Panel(parent, "farm/pill", at, {width, 24}).node();
  return Label(tag, "", Inked(16, kWhite), {0, -0.5}, {width - 8, 22});
}

// The swing is over at 0.56 s, but the coin keeps a lean of 0.1 degrees, too small to see. The
// Step key holds it until 1.4 s and only then gives 0. A rest at 0 from 0.56 s on would start the
// next swing at once, without the pause.
Animator& AddWaitingCoin(Node& dial) {
  Node& coin = Art(dial, "icons/coin", {}, 0.73f).node();
  Animator& animator = coin.Add<Animator>();
  animator.State("Idle").Set(coin, Prop::Scale, 1);
  // The panel starts the swing anew when the coin is exactly upright, which it is at the very end alone.
  animator.State("CollectProgress", 1.4f)
      .Track(coin, Prop::Rotation, {{0, 0.1}, {0.12, 18}, {0.28, -15}, {0.42, 9}, {0.56, 0.1}, {1.4, 0, Ease::Step}})
      .Track(coin, Prop::Scale, {{0, 1}, {0.2, 1.2}, {0.45, 1}});
  return animator;
}

void AddEcoReadout(Node& face, IncomeCollectUI& view) {
  constexpr Vec2 kBar{7, 11.5};
  view.EcoBack = Art(face, "farm/eco-bar", kBar);
  view.EcoProgressPositive = Art(face, "farm/eco-half", kBar + Vec2(14.5, 0));
  view.EcoProgressPositive->color = Color::Hex(0x3fb83a);
  view.EcoProgressNegative = Art(face, "farm/eco-half", kBar - Vec2(14.5, 0));
  view.EcoProgressNegative->color = Color::Hex(0xee4b45);
  // One picture serves both halves: the green one is centred at x 21.5, the red one at -7.5 and
  // mirrored, so they run opposite ways from the bar's middle at 7.
  view.EcoProgressNegative->node().SetScale({-1, 1});
  view.EcoIcon = Art(face, "farm/eco-mark", kBar);
  view.EcoValue = Label(face, "", Inked(17), {61, 11}, {44, 22}, kRight);
}

void BuildCollectPanel(Node& plant, Node& figure) {
  auto& view = AddPanel<IncomeCollectUI>(plant, "CollectPanel");
  Node& face = AddFace(view.node());
  view.ProgressParent = face;
  view.IncomeMakerVisual = figure;
  view.BackForValue = Art(face, "farm/board-paper", kBoardPlace);
  // The view keeps both boards as sprites for the one image: the paper one it already shows and
  // the slim one loaded to replace it.
  view.BackForValueLong = view.BackForValue->sprite;
  view.BackForValueShort = Sprite::Load("farm/board-slim");
  view.Income = Label(face, "", Inked(22), {29, -9}, {104, 28}, kLeft);
  AddEcoReadout(face, view);
  view.buildValue = AddTag(face, kTagPlace);

  Node& dial = Group(face, "Dial", kDialPlace);
  view.Progress = AddDial(dial, "farm/ring");
  view.IncomeAnimator = AddWaitingCoin(dial);
  view.FlyingCoin = Sprite::Load("icons/coin");

  // Until eco begins, the income has the slim board to itself.
  face.Add<Trim>(Action(view, [&view] { view.Income->node().SetShift({0, view.EcoBack->Enabled() ? 0 : 7}); }));
}

// The parts that the hiring and eco views store in fields of their own.
struct PurchaseParts {
  Node& board;
  Node& dial;
  Text& tag;
};

// Fills the fields of the shared base view and returns the rest, which the caller must store or
// the derived view lacks them. Board and dial are siblings, so either can be hidden alone, while
// the tag goes with the board.
PurchaseParts AddPurchase(IncomePurchaseUI& view, Node& face, std::string_view colour, std::string_view caption,
                          std::string_view icon, std::string_view ring) {
  Node& board = Group(face, "EnabledImage");
  Art(board, Format("farm/board-{0}", colour), kBoardPlace);
  BoardCaption(board, Term(caption));
  view.DisbaledImage = Art(board, "farm/board-veil", kBoardPlace);
  view.DisbaledImage->color = Color::Hex(0x5a6cb0, 0);
  view.coinEnable = Icon(board, "icons/coin", {-12, 8}, 26);
  view.coinDisable = Icon(board, "farm/coin-dull", {-12, 8}, 26);
  view.Price = Label(board, "", Outlined(22), {43, 7}, {80, 28}, kLeft);
  Text& tag = AddTag(board, kTagPlace - Vec2(0, 3));

  Node& dial = Group(face, "Dial", kDialPlace);
  view.Filler = AddDial(dial, ring);
  Icon(dial, icon, {}, 34);
  return {board, dial, tag};
}

void BuildBuildPanel(Node& plant) {
  auto& view = AddPanel<IncomeBuildUI>(plant, "BuildPanel");
  const PurchaseParts parts =
      AddPurchase(view, AddFace(view.node()), "orange", "Plot.Hire", "farm/hard-hat", "farm/ring-gold");
  view.Count = parts.tag;
  view.BuildBoardParent = parts.board;
  view.BuildIndicatorParent = parts.dial;
}

void BuildEcoPanel(Node& plant) {
  auto& view = AddPanel<IncomeEcoUI>(plant, "EcoPanel");
  Node& face = AddFace(view.node());
  const PurchaseParts parts = AddPurchase(view, face, "green", "Plot.Eco", "icons/eco", "farm/ring");
  view.Score = parts.tag;
  view.EcoBoardParent = parts.board;
  view.EcoIndicatorParent = parts.dial;
  // It hangs on the face, so it stays when the board is hidden. Centred at -8 and 80 wide, it ends
  // at 32, just short of the corner tag, which begins at 62 - 28 = 34.
  view.counterText = AddTag(face, {-8, -35}, 80);
}

void BuildFriendsPanel(Node& plant) {
  auto& view = AddPanel<FriendFarmerUI>(plant, "FriendsPanel");
  Node& face = AddFace(view.node());
  Art(face, "farm/board-blue", kBoardPlace);
  BoardCaption(face, Term("Plot.Friends.Note"));
  Label(face, Term("Plot.Friends.Invite"), Outlined(22), {29, 7}, {104, 28}, kLeft);
  view.Count = AddTag(face, kTagPlace - Vec2(0, 3));

  Node& dial = Group(face, "Dial", kDialPlace);
  view.Filler = AddDial(dial, "farm/ring");
  view.ZerroFriend = Icon(dial, "farm/no-friend", {}, 34);
  view.NotZerroFriend = Icon(dial, "icons/friends", {}, 36);
}

}  // namespace

Text& BoardCaption(Node& panel, std::string_view text) {
  return Label(panel, text, Inked(16), {29, -14}, {104, 20}, kLeft);
}

void BuildPlotPanels(Node& plant, Node& figure) {
  BuildCollectPanel(plant, figure);
  BuildBuildPanel(plant);
  BuildEcoPanel(plant);
  BuildFriendsPanel(plant);
}

}  // namespace ludrel
