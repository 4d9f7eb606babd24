/*
 * Builds the shared parts of popups: the paper with its ribbon, the large buttons, the foreman and
 * a complete dialog made of these. Work runs from the outside in: BuildDialog calls BuildFrame,
 * which calls BuildPaper, and the stage, texts, buttons and foreman then go onto the body that
 * comes back. Places are offsets from the middle of the parent, with y growing downwards. The
 * returned structs hold references to the built parts, so a caller can fill in or bind whatever
 * the look or dialog left empty.
 */
#include "scenes/popups/popup_layouts.h"

#include "data/enum_names.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

constexpr Vec2 kFramePlace{0, 14};
constexpr Color kCaptionBrown = Color::Hex(0x7a4218);
/// The middle of the column to the right of the foreman.
constexpr float kColumn = 107;

// An empty term stays empty instead of being looked up, which gives a blank label to be filled
// later.
std::string TermIfAny(const std::string& term) { return term.empty() ? term : Term(term); }

// Both loops end on the angle they began with, so they repeat without a jump. The cheerful wave is
// over after 1.7 s of its 3.2 s, and the rest is a pause.
void Wave(Node& arm, Mood mood) {
  Animator& animator = arm.Add<Animator>();
  if (mood == Mood::Worried) {
    animator.State("Shrug", 2.6f).Track(arm, Prop::Rotation, {{0, 20}, {1.3, 13}, {2.6, 20}}).Loop();
    return;
  }
  animator.State("Wave", 3.2f)
      .Track(arm, Prop::Rotation, {{0, 0}, {0.25, -12}, {0.5, 12}, {0.75, -12}, {1, 12}, {1.25, -10}, {1.7, 0}})
      .Loop();
}

// The step keys make the lids jump instead of fading: they show from 1.9 s to 2.04 s, a blink of
// 0.14 s in every 4 s.
void Blink(Node& eyelids) {
  eyelids.Add<Animator>()
      .State("Blink", 4)
      .Track(eyelids, Prop::Alpha, {{0, 0}, {1.9, 1, Ease::Step}, {2.04, 0, Ease::Step}})
      .Loop();
}

// The rays are 400 wide about x = -120, so they would reach x = -320, far outside the stage. The
// clipped group cuts them off at -220, just within the stage's border.
void AddPicture(DialogViews& views, const Dialog& dialog) {
  constexpr Vec2 kPlace{-120, 0};
  Rays(Group(*views.stage, "Sunlight", {}, {440, 178}).Clip(), kPlace, 400);
  views.picture = Icon(*views.stage, dialog.picture, kPlace, 172);
  Breathe(views.picture->node().Sized(200, 172), 1.025f, 3);
}

// The text and the amount share one place, so a dialog should fill only one of them. Reads
// views.stage, which must be set before the call.
void AddTexts(DialogViews& views, const Dialog& dialog) {
  constexpr float kX = 102, kWidth = 228;
  Node& stage = *views.stage;
  const Color brown = dialog.tint == "gold" ? kCaptionBrown : kInk;
  views.text = Label(stage, TermIfAny(dialog.text), Inked(25, brown), {kX, 0}, {kWidth, 166});
  views.caption = Label(stage, TermIfAny(dialog.caption), Inked(25, brown), {kX, -48}, {kWidth, 32});
  // Without an icon its node is switched off and the number gets 298 px instead of 250. Type that
  // starts at 54 may shrink to 24 to fit a long amount.
  const IconText amount =
      Amount(stage, dialog.amountIcon, Outlined(54), {kX, 0}, dialog.amountIcon.empty() ? kWidth + 70 : kWidth + 22);
  amount.icon.node().Sized(46, 46).SetActive(!dialog.amountIcon.empty());
  amount.text.minFontSize = 24;
  views.amount = amount.text;
  views.note = Label(stage, TermIfAny(dialog.note), Inked(20, brown), {kX, 54}, {kWidth, 28});
}

// A button without a caption is not built, and its entry in `views` stays empty. Two buttons share
// the row with a 12 px gap: the second spans x from -119 to 71 and the main one from 83 to 333. A
// lone main button keeps the default width, centred on the column.
void AddButtons(DialogViews& views, FarmPopup& popup, const Dialog& dialog) {
  constexpr float kY = 162;
  const bool two = !dialog.second.caption.empty();
  if (two) {
    views.second = AddPopupButton(*views.body, "Popup.Second", dialog.second, {kColumn - 131, kY}, {190, 96});
    if (dialog.bindButtons) views.second.button->onClick.Add({popup, &FarmPopup::OnAdditionalClick});
  }
  if (dialog.main.caption.empty()) return;
  views.main = two ? AddPopupButton(*views.body, "Popup.Main", dialog.main, {kColumn + 101, kY}, {250, 96})
                   : AddPopupButton(*views.body, "Popup.Main", dialog.main, {kColumn, kY});
  if (dialog.bindButtons) views.main.button->onClick.Add({popup, &FarmPopup::OnClick});
}

}  // namespace

Node& AddPopupNode(Node& panels, PopupType type) { return panels.AddChild(std::string(ToString(type))).Stretch(); }

// The ribbon hangs over the top edge. At a height of 524 the edge is at -262 and the ribbon
// reaches from -298 to -218, which is why contents must keep 44 px below the edge.
PopupFrame BuildPaper(Node& parent, const std::string& title, Vec2 size) {
  Node& body = Group(parent, "Body", kFramePlace, size).SetHitShape(HitShape::Box);
  Panel(body, "ui/panel", {0, 4}, size + Vec2(0, 8));
  const float top = -size.y / 2;
  Panel(body, "ui/ribbon", {0, top + 4}, {480, 80});
  Text& heading = Label(body, TermIfAny(title), Outlined(42), {0, top - 5}, {384, 56});
  return {body, heading};
}

PopupFrame BuildFrame(FarmPopup& popup, const std::string& title, Vec2 size) {
  PopupFrame frame = BuildPaper(popup.node(), title, size);
  Node& body = *frame.body;
  popup.HideTutorial = true;  // Every popup puts the finger away; this is what brings it back.
  // The place is relative to the popup, not to the body, so the body's own offset is added. For
  // 760x524 this gives (364, -230), near the upper right corner.
  popup.CloseButtonPlace = kFramePlace + Vec2(size.x / 2 - 16, -size.y / 2 + 18);

  // The popup's type must be set before this point, because the extra state depends on it;
  // AddPopup does that. The animations move the body only and leave the popup's node as it is.
  Animator& animator = popup.node().Add<Animator>();
  // The drawings screen stays active from the start, to prepare its cards.
  if (popup.PopupType == PopupType::PuzzleManager) animator.State("Closed").Set(body, Prop::Alpha, 0);
  animator.State("ShowPopup", 0.26f)
      .Track(body, Prop::Scale, {{0, 0.8}, {0.26, 1, Ease::OutBack}})
      .Track(body, Prop::Alpha, {{0.02, 0}, {0.09, 1}});
  animator.State("HidePopup", 0.14f)
      .Track(body, Prop::Scale, {{0, 1}, {0.14, 0.8, Ease::InQuad}})
      .Track(body, Prop::Alpha, {{0, 1}, {0.14, 0, Ease::InQuad}});
  popup.animator = animator;
  return frame;
}

PopupButton VideoButton(std::string caption) { return {std::move(caption), "Popup.WatchVideo", "icons/video"}; }

// Widths above 300 count as wide and get larger type and a larger icon, so the default 370 is wide
// while a dialog's paired buttons, 190 and 250, are not.
PopupButtonViews AddPopupButton(Node& parent, const std::string& name, const PopupButton& look, Vec2 position,
                                Vec2 size) {
  Image& face = Panel(parent, "ui/button-" + look.face, position, size);
  // The border scales with the height: 96 / 64 gives exactly the limit of 1.5, and lower buttons
  // get thinner corners.
  face.sliceScale = std::min(1.5f, size.y / 64);
  Node& node = face.node().SetName(name);
  const bool wide = size.x > 300, noted = !look.note.empty(), pale = look.face == "cream";
  const float iconRoom = look.icon.empty() ? 0 : wide ? 84 : 64;
  if (iconRoom > 0) Icon(node, look.icon, {-size.x / 2 + 14 + iconRoom / 2, -6}, wide ? 70 : 58);

  // The icon takes its room from the left, so the caption moves right by half of it. A wide button
  // with an icon has 370 - 84 - 30 = 256 px for the caption, centred at x = 42.
  const float x = iconRoom / 2, width = size.x - iconRoom - 30, fontSize = wide ? 38 : 31;
  Text& caption = Label(node, TermIfAny(look.caption), pale ? Inked(fontSize - 2) : Outlined(fontSize),
                        {x, noted ? -18 : -7}, {width, 48});
  const Color noteColor = look.face == "green" ? Color::Hex(0x17502c) : kInk;
  Text& note = Label(node, TermIfAny(look.note), Inked(20, noteColor), {x, 16}, {width, 26});
  return {node.Add<Button>(), caption, note};
}

// The node's origin is at his feet, so a change of scale keeps him standing on the same spot.
// Breathing goes to the inner figure, which leaves the caller's scale on the outer node alone.
Node& AddForeman(Node& parent, Vec2 feet, float scale, Mood mood) {
  constexpr Vec2 kFace{0, -260};
  Node& foreman = Group(parent, "Foreman", feet).SetScale(scale);
  Node& figure = Group(foreman, "Figure");
  Wave(Art(figure, "popups/foreman-arm", {-50, -196}).node(), mood);
  Art(figure, "popups/foreman-body");
  Blink(Art(figure, "popups/foreman-eyelids", kFace).node());
  Art(figure, mood == Mood::Worried ? "popups/foreman-worried" : "popups/foreman-cheerful", kFace);
  Breathe(figure, 1.008f, 3.4f);
  return foreman;
}

DialogViews BuildDialog(FarmPopup& popup, const Dialog& dialog) {
  DialogViews views;
  // Only the PopupFrame part of `views` is assigned here. Body and stage have to be set before the
  // helpers below, which reach them through `views`.
  static_cast<PopupFrame&>(views) = BuildFrame(popup, dialog.title);
  Node& body = *views.body;
  Panel(body, "popups/speech", {kColumn - 14, -151}, {482, 98});
  views.speech = Label(body, TermIfAny(dialog.speech), Inked(25), {kColumn, -155}, {426, 78});
  views.stage = Panel(body, "popups/stage-" + dialog.tint, {kColumn, -1}, {453, 185}).node();
  AddPicture(views, dialog);
  AddTexts(views, dialog);
  AddButtons(views, popup, dialog);
  AddForeman(body, {-258, 290}, 1.2f, dialog.mood);
  return views;
}

}  // namespace ludrel
