// The opening of a box: it shakes, bursts, and throws its piece up beside the card that the piece belongs to.
#include "features/drawings/next_draw.h"
#include "features/drawings/puzzle_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/rewards/cards.h"
#include "scenes/rewards/rewards_scene.h"

namespace ludrel {
namespace {

// The card's pictures are fractions of this side: Image4 is a half, 180, and Image9 a third, 120.
constexpr float kCardSide = 360;
// Box and piece share x = -230, so the piece can rise straight up out of the box without a track
// for X.
constexpr Vec2 kBoxPlace{-230, 140}, kPiecePlace{-230, -66}, kCardPlace{190, 0};
/// When the lid flies off.
constexpr double kBurst = 0.42;

// Holds the node at zero scale until `at`, then grows it over 0.3 seconds with a small overshoot.
// The second zero key does the holding: without it the node would start growing as soon as the
// clip begins.
void PopIn(Clip& clip, Node& node, double at) {
  clip.Track(node, Prop::Scale, {{0, 0}, {at, 0}, {at + 0.3, 1, Ease::OutBack}});
}

void AddBox(Node& stage, Clip& clip) {
  Node& box = Group(stage, "Box", kBoxPlace);
  Art(box, "rewards/box-body");
  Node& lid = Art(box, "rewards/box-lid").node();
  clip.Track(box, Prop::ScaleX, {{0, 0.6}, {0.12, 1}, {kBurst, 1.18}, {kBurst + 0.1, 0.86}, {kBurst + 0.35, 0.9}})
      .Track(box, Prop::ScaleY, {{0, 0.6}, {0.12, 1}, {kBurst, 0.8}, {kBurst + 0.1, 1.1}, {kBurst + 0.35, 0.9}})
      .Track(box, Prop::Rotation, {{0, 0}, {0.12, 0}, {0.18, 8}, {0.26, -8}, {0.34, 8}, {kBurst, 0}})
      .Track(lid, Prop::X, {{0, 0}, {kBurst, 0}, {kBurst + 0.5, -240, Ease::Linear}})
      .Track(lid, Prop::Y, {{0, 0}, {kBurst, 0}, {kBurst + 0.5, -300, Ease::OutQuad}})
      .Track(lid, Prop::Rotation, {{0, 0}, {kBurst, 0}, {kBurst + 0.5, 110, Ease::Linear}})
      .Track(lid, Prop::Alpha, {{0, 1}, {kBurst + 0.25, 1}, {kBurst + 0.5, 0}});
}

// The idle sway sits on an inner node, because the clip drives the outer one's scale, Y and
// rotation and the two would otherwise write over each other.
void AddPiece(Node& stage, Clip& clip, PuzzlePopup& popup) {
  Node& piece = Group(stage, "Piece", kPiecePlace);
  AddPieceGrids(Sway(Group(piece, "Float"), 4, 3), popup.Piece, 160);
  PopIn(clip, piece, kBurst);
  // From 140 down to -66 gives 206. The Y track counts from the piece's own place, so it starts at
  // the box's centre and ends at 0.
  const double rise = kBoxPlace.y - kPiecePlace.y;
  clip.Track(piece, Prop::Y, {{0, rise}, {kBurst, rise}, {kBurst + 0.4, 0, Ease::OutBack}})
      .Track(piece, Prop::Rotation, {{0, 200}, {kBurst, 200}, {kBurst + 0.4, 0, Ease::OutCubic}})
      .Event(kBurst, {StarBurst(stage, kBoxPlace - Vec2(0, 50), 280), &ParticleSystem::Play});
}

// Rays, sparkles and the second burst hang under one node, so `popup.Celebration` reaches them
// together.
void AddCard(Node& stage, Clip& clip, PuzzlePopup& popup) {
  Node& card = Group(stage, "Card", kCardPlace);
  Node& party = Group(card, "Celebration");
  Rays(party, {}, 820, Color::Hex(0xffb52e)).additive = true;
  popup.Celebration = party;
  AddCardGrids(card, popup.Card, kCardSide);
  // Needs AddCardGrids to have run, since it reads the grids kept in `popup.Card`.
  popup.Image4 = Icon(*popup.Card.Grid2, "", {}, kCardSide / 2);
  popup.Image9 = Icon(*popup.Card.Grid3, "", {}, kCardSide / 3);
  PopIn(clip, card, kBurst + 0.2);

  Sparkles(party, {}, {kCardSide + 140, kCardSide + 140});
  clip.Event(kBurst + 0.4, {StarBurst(party, {}, 520), &ParticleSystem::Play});
}

void AddHeader(Node& stage, Clip& clip, PuzzlePopup& popup) {
  Node& ribbon = Panel(stage, "ui/ribbon", {0, -244}, {720, 80}).node();
  popup.HeaderText = Label(ribbon, "", Outlined(40), {0, -9}, {620, 54});
  PopIn(clip, ribbon, kBurst + 0.1);
  popup.CloseButtonPlace = {424, -250};
}

// The component and its animator sit on the outer node, and the states scale the button inside it.
// Hiding is a scale of 0, which leaves the nodes active.
void AddNextButton(Node& stage) {
  Node& place = Group(stage, "NextDraw", {kCardPlace.x, 258});
  NextDraw& next = place.Add<NextDraw>();
  Button& button = *AddPopupButton(place, "Drawings.Next", {"Drawings.Next", "", "icons/box"}, {}, {330, 92}).button;
  button.onClick.Add({next, &NextDraw::NextDrawButtonTap});
  next.NextDrawButton = button.node();
  next.puzleCountText =
      Label(Panel(button.node(), "ui/well", {140, -44}, {84, 44}).node(), "", Outlined(25), {}, {68, 34});

  Animator& animator = place.Add<Animator>();
  animator.State("HideNextDrawButton").Set(button.node(), Prop::Scale, 0);
  animator.State("ShowNextDrawButton", 0.26f).Track(button.node(), Prop::Scale, {{0, 0.8}, {0.26, 1, Ease::OutBack}});
  animator.Transition("ShowNextDrawButton", "HideNextDrawButton", "isShow");
  next.Animator = animator;
}

}  // namespace

// All parts add their tracks to one clip, so they keep time with each other through kBurst. The
// last keys fall at kBurst + 0.5 = 0.92, inside the 1.1 seconds of the state; a later part would
// need a longer state.
void BuildPieceReveal(Node& panels) {
  auto& popup = AddPopup<PuzzlePopup>(panels, PopupType::PuzzlePopup);
  Veil(popup.node(), kDim.WithAlpha(0.55f)).node().SetTouchable(false);
  // A tap that just misses the next-box button, or follows the last box, must not close the reveal.
  Node& stage = Group(popup.node(), "Stage", {}, {860, 620}).SetHitShape(HitShape::Box);
  Animator& animator = popup.node().Add<Animator>();
  popup.animator = animator;
  // The box, card and ribbon stand built from the start, so the whole stage stays transparent
  // until the reveal plays.
  animator.State("Idle").Set(stage, Prop::Alpha, 0);
  Clip& clip = animator.State("ShoeBox_NewPiece", 1.1f).Set(stage, Prop::Alpha, 1);

  Node& glow = Group(stage, "Glow", kPiecePlace);
  Rays(glow, {}, 560);
  PopIn(clip, glow, kBurst);
  AddCard(stage, clip, popup);
  AddBox(stage, clip);
  AddPiece(stage, clip, popup);
  AddHeader(stage, clip, popup);
  AddNextButton(stage);
}

}  // namespace ludrel
