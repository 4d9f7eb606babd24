/*
 * Assembles the HUD and defines the slide with which views come and go. BuildHud adds the touch
 * trail, buttons and top bar, then overlays and messages, and stores the pieces that must be found
 * again in the scene's UIManager. Overlays come before messages because both go into the top
 * layer, where the messages have to lie above the veil. A slide keeps no state but the view's
 * alpha, so showing and hiding can interrupt each other without a jump.
 */
#include "scenes/hud/hud.h"

#include "engine/engine.h"
#include "scenes/kit/kit.h"
#include "shell/popups/bonus_popup.h"
#include "shell/recovery_notice.h"
#include "shell/ui_manager.h"
#include "shell/world/touch_trail.h"

namespace ludrel {
namespace {

constexpr float kSlideSeconds = 0.3f;

/// The view's alpha doubles as the record of how far in it is.
void PlaceAlongSlide(Node& view, Vec2 away, float shown) {
  // At 0 the view stands off by all of `away`, at 1 in its place. OutBack overshoots, so it slips
  // a little past its place before it settles, while the alpha rises evenly.
  view.SetAlpha(shown).SetShift(away * (1 - Eased(Ease::OutBack, shown)));
}

/// Fades the mask as the HUD scales it.
class MaskFade : public Component {
  void Advance() override {
    // Gives 0 at the hidden scale and 1 at scale 1. Were the hidden scale 5, a mask at scale 3
    // would get (5 - 3) / 4 = 0.5.
    node().SetAlpha(Clamp01((UIManager::kHiddenMaskScale - node().Scale().x) / (UIManager::kHiddenMaskScale - 1)));
  }
};

void AddOverlays(MainScene& scene) {
  UIManager& ui = *scene.ui;
  Node& mask = Layer(*scene.root, "BlackMask", order::kValley + 5).SetScale(UIManager::kHiddenMaskScale).SetAlpha(0);
  mask.Add<Image>(Sprite::Load("hud/shade")).preserveAspect = false;
  mask.Add<MaskFade>();
  ui.BlackMask = mask.SetActive(false);

  ui.BlackGamePanel = Veil(*scene.top).node().SetName("BlackGamePanel").SetActive(false);
  Node& loading = Panel(*scene.top, "ui/card", {}, {140, 140}).node().SetName("Loading").SetActive(false);
  // Unscaled time keeps the spinner turning while game time is slowed or stopped.
  Spin(Art(loading, "hud/spinner").node(), 0.9f).Get<Animator>()->unscaledTime = true;
  Icon(loading, "icons/bolt", {}, 46);
  ui.LoadingObject = loading;
}

Text& AddHeadline(Node& parent, std::string_view term) {
  Text& text = Label(parent, Term(term), Outlined(38, kGold), {640, 46}, {900, 56});
  Breathe(text.node(), 1.04f, 1.4f).SetActive(false);
  return text;
}

BonusPopup& AddToast(Node& parent, Vec2 at, float width) {
  Node& root = Group(parent, "Toast", at).SetActive(false);
  Node& card = Panel(root, "ui/card", {}, {width, 68}).node();
  // The card holds two layouts: a text across the whole room, or a shorter one with coin and
  // amount. At width 600 the room runs from -224 to 280; the short text gives up 190 and ends at
  // 90, the coin is centred at 116 and the amount starts at 142.
  const float left = -width / 2 + 76, room = width - 96;
  auto& toast = root.Add<BonusPopup>();
  toast.HandImage = Icon(card, "hud/thumb", {left - 38, -3}, 52).node();
  toast.Description = Label(card, "", Inked(22), {left + room / 2, -3}, {room, 56});
  toast.FormatingDescription = Label(card, "", Inked(22), {left + (room - 190) / 2, -3}, {room - 190, 56});
  toast.CoinImage = Icon(card, "icons/coin", {width / 2 - 184, -3}, 42);
  toast.FormatingValue = Label(card, "", Inked(27), {width / 2 - 88, -3}, {140, 40}, kLeft);

  constexpr float kSeconds = 3.4f;
  toast.Animator = root.Add<Animator>();
  toast.Animator->State("Hidden").Set(card, Prop::Alpha, 0);
  toast.Animator->State("BonusPopup", kSeconds)
      .Track(card, Prop::Alpha, {{0, 0}, {0.12, 1}, {kSeconds - 0.25, 1}, {kSeconds, 0}})
      .Track(card, Prop::Scale, {{0, 0.7}, {0.26, 1, Ease::OutBack}})
      .Track(card, Prop::Y, {{0, 0}, {kSeconds - 0.25, 0}, {kSeconds, -16}})
      .Then("Spent");
  // A toast that ended under a finger is not put away by its owner, and would count as showing for good.
  toast.Animator->State("Spent", 0.3f).Event(0.25f, {root, [&root] { root.SetActive(false); }});
  return toast;
}

void AddMessages(MainScene& scene) {
  UIManager& ui = *scene.ui;
  Node& top = Stage(*scene.top, "Messages", kTop);
  ui.HarvestText = AddHeadline(Stage(*scene.hud, "Headline", kTop), "Hud.Harvest");
  ui.WaitText = AddHeadline(Stage(*scene.top, "Footline"), "Hud.Wait");
  ui.WaitText->node().At(680, 684);  // Under the payout popup, clear of the counters.
  // Steps of 72 leave 4 pixels between cards 68 high, so all three can show at once.
  for (const float y : {108, 180, 252}) ui.BonusPopups.emplace_back(AddToast(top, {640, y}, 600));

  Node& bottom = Stage(*scene.top, "Recovery", kBottom);
  BonusPopup& notice = AddToast(bottom, {640, 680}, 860);
  // Half a turn about the x axis points the thumb down.
  notice.HandImage->SetEuler(180, 0, 0);
  bottom.Add<RecoveryNotice>().Toast = notice;

  Node& middle = Stage(*scene.top, "Finds");
  ui.DrawingFound = Group(middle, "DrawingFound", {640, 350});
  for (const float y : {470, 542}) {
    BonusPopup& toast = AddToast(middle, {640, y}, 420);
    toast.Description->SetText(Term("Hud.DrawingFound"));
    toast.HandImage->Get<Image>()->sprite = Sprite::Load("icons/drawings");
    ui.ShoeboxPopups.emplace_back(toast);
  }
}

void AddTouchTrail(Node& parent) {
  Node& node = parent.AddChild("TouchTrail");
  auto& trail = node.Add<Trail>();
  trail.color = Color::Hex(0xe2f8ff, 0.85f);
  trail.sprite = Sprite::Load("hud/glow");
  trail.width = 28;
  trail.SetEnabled(false);
  Art(node.SetScale(0), "hud/glow");
  node.Add<TouchTrail>();
}

}  // namespace

Clip& SlideInDuring(Clip& clip, Node& view, Vec2 away) {
  // Taking the larger value means that a view never slips back out. One caught at 0.6 waits until
  // the clip passes 0.6, at 0.18 s, and goes on from there. `away` is captured by value since the
  // function outlives this call.
  const auto arrive = [&view, away](float t) { PlaceAlongSlide(view, away, std::max(view.Alpha(), t)); };
  return clip.Track({view, arrive}, {{0, 0}, {kSlideSeconds, 1, Ease::Linear}});
}

Animator& AddSlide(Node& view, const std::string& show, const std::string& hide, Vec2 away, bool startShown) {
  auto& animator = view.Add<Animator>();
  animator.State("Rest").Set(view, Prop::Alpha, startShown ? 1 : 0);
  SlideInDuring(animator.State(show, kSlideSeconds), view, away);
  const auto leave = [&view, away](float t) { PlaceAlongSlide(view, away, std::min(view.Alpha(), t)); };
  // The mirror image, with the smaller value: a view that is half in stays put for 0.1 s and then
  // leaves. An empty `hide` adds no such state.
  if (!hide.empty()) animator.State(hide, 0.2f).Track({view, leave}, {{0, 1}, {0.2, 0, Ease::Linear}});
  return animator;
}

void BuildHud(MainScene& scene) {
  AddTouchTrail(*scene.sky);
  BuildHudButtons(scene);
  BuildHudTopBar(scene);
  AddOverlays(scene);
  AddMessages(scene);
}

void BuildFoundDrawing(Node& root) {
  // The box pops up and shakes, then everything shrinks to half size while the rays fade. At the
  // end the box alone is left to see.
  Node& rays = Rays(root, {}, 300, kGold).node();
  Node& box = Icon(root, "icons/box", {}, 120).node();
  auto& animator = root.Add<Animator>();
  animator.State("Hidden").Set(root, Prop::Scale, 0);
  animator.State("Show", 1.3f)
      .Track(root, Prop::Scale, {{0, 0}, {0.35, 1, Ease::OutBack}, {1.05, 1}, {1.3, 0.5}})
      .Track(box, Prop::Rotation, {{0, 0}, {0.4, 0}, {0.55, 12}, {0.7, -12}, {0.85, 8}, {1, 0}})
      .Track(rays, Prop::Alpha, {{0, 1}, {1.05, 1}, {1.3, 0}});
}

}  // namespace ludrel
