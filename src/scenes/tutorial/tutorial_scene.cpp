/*
 * Builds the goal card, the pointing finger and the bonus popup of the tutorial. BuildTutorial
 * puts a TutorialManager on the HUD, and the builders fill its fields with nodes, labels and
 * sprites and set up the animator states. FingerScreen then works on its own: it asks the manager
 * for the finger's target and sets the finger's alpha.
 */
#include "scenes/tutorial/tutorial_scene.h"

#include "engine/input/hit_map.h"
#include "features/tutorial/tutorial_bonus_popup.h"
#include "features/tutorial/tutorial_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_layouts.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// In the order of the steps.
constexpr const char* kPictures[] = {
    "plants/coal-1",        "pictures/coins-stack", "icons/build",    "plants/geo-1",
    "popups/booster-coal",  "pictures/coins-sack",  "icons/shop",     "popups/recycle",
    "pictures/coins-chest", "pictures/coins-wagon", "plants/gas-1",   "popups/market",
    "popups/shares",        "popups/greener",       "plants/wind-1",  "popups/booster-wind",
    "plants/heat-1",        "popups/booster-heat",  "plants/hydro-1", "popups/booster-water",
    "plants/nuke-1",        "popups/drawings",      "tutorial/order", "offers/drawing",
    "popups/booster-all",   "icons/trophy"};
// There must be as many pictures as the value of Finish, so a step added without a picture stops
// the build.
static_assert(std::size(kPictures) == static_cast<size_t>(TutorEvent::Finish));

/// Keeps the finger out of sight while a tap on its spot would miss: while its target is sliding in, is locked, or
/// lies under a popup, the shop or a video.
class FingerScreen : public Component {
 public:
  explicit FingerScreen(TutorialManager& tutorial) : tutorial_(tutorial) {}

 private:
  /// The farm and the HUD count as one; all else covers them.
  static int Storey(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    return std::max(canvas ? canvas->sortingOrder : 0, order::kHud);
  }

  // Looks up what lies under the finger's centre. The hit need not be the target itself, but it
  // must be on the target's storey and have a pressable handler. Both pointers are tested before
  // Storey reads them.
  bool TapWouldLand() const {
    const Ref<Node> target = tutorial_->FingerTarget();
    const Node* hit = HitMap().TargetAt(node().ScreenRect().Center());
    return target && hit && Storey(*hit) == Storey(*target) &&
           std::ranges::any_of(HitMap::HandlersOf(*hit), &PointerHandler::Pressable);
  }

  void Advance() override {
    constexpr float kFadeSeconds = 0.15f;
    if (!tutorial_->FingerEnabled()) return;
    // The finger vanishes at once but fades in over 0.15 s: a frame of 0.03 s adds 0.2. This is
    // the root's alpha, apart from the panel's, which the show and hide clips drive.
    node().SetAlpha(TapWouldLand() ? std::min(1.f, node().Alpha() + Time::Delta() / kFadeSeconds) : 0);
  }

  Ref<TutorialManager> tutorial_;
};

void AnimateCard(TutorialManager& tutorial, Node& card, Node& tick, ParticleSystem& stars) {
  // The card's centre is at x 184 and its width is 344, so its right edge is at 356. A shift of
  // -360 takes that edge to -4, out of the corner.
  constexpr float kAway = -360;
  Animator& animator = tutorial.node().Add<Animator>();
  animator.State("Hidden").Set(card, Prop::Alpha, 0);
  animator.State("TutorShowAnim", 0.45f)
      .Set(card, Prop::Alpha, 1)
      .Set(tick, Prop::Scale, 0)
      .Track(card, Prop::X, {{0, kAway}, {0.45, 0, Ease::OutBack}});
  // Hiding is also asked of a card that is hidden already, which must not flash up.
  const auto leave = [&card](float progress) {
    // Takes the further left of the present and the wanted shift. At half progress a card in place
    // goes to -180, while one already at -360 stays there.
    card.SetShift({std::min(card.Shift().x, kAway * progress), 0});
    if (progress >= 1) card.SetAlpha(0);
  };
  animator.State("TutorHideAnim", 0.25f).Track({card, leave}, {{0, 0}, {0.25, 1}});
  // The tick is full at 0.25 s and the card waits until 0.65 s, then leaves in the same 0.25 s as
  // in a plain hide.
  animator.State("TutorFinishHideAnim", 0.9f)
      .Event(0.05f, {tutorial, &TutorialManager::TutorialEndSound})
      .Event(0.1f, {stars, [&stars] { stars.Play(); }})
      .Track(tick, Prop::Scale, {{0, 0}, {0.25, 1, Ease::OutBack}})
      .Track({card, leave}, {{0, 0}, {0.65, 0}, {0.9, 1}});
}

void BuildGoalPanel(TutorialManager& tutorial) {
  Node& corner = Stage(tutorial.node(), "Goal", kBottomLeft).SetActive(false);
  tutorial.TutorGoalObject = corner;
  Node& card = Panel(corner, "ui/card", {184, 666}, {344, 94}).node();

  Node& window = Art(card, "tutorial/sky", {-122, -4}).node();
  tutorial.TutorImage = Icon(Group(window, "Picture", {}, {76, 64}).Clip(), "", {}, 60);
  // The empty sprite at index 0 moves the pictures up by one: "plants/coal-1" is at 1 and
  // "icons/trophy" at 26, the value of TutorEvent::Finish.
  tutorial.tutorialSpriteList.emplace_back();
  for (const char* picture : kPictures) tutorial.tutorialSpriteList.push_back(Sprite::Load(picture));

  Image& tab = Panel(card, "ui/button-orange", {-24, -44}, {100, 32});
  tab.sliceScale = 0.5f;
  tutorial.TutorHeaderText = Label(tab.node(), "", Outlined(19), {0, -3}, {88, 26});
  tutorial.TutorText = Label(card, "", Inked(21), {45, 2}, {236, 56}, kLeft);

  AnimateCard(tutorial, card, Icon(window, "popups/tick", {}, 64).node(), StarBurst(window, {}, 90));
}

// Nested nodes keep the effects apart: the root has the screening alpha, the panel the angle and
// the show and hide clips, and the glove the tapping loop.
void BuildFinger(TutorialManager& tutorial, Node& layer) {
  Node& root = Group(layer, "Finger").SetActive(false);
  root.Add<FingerScreen>(tutorial);
  // The glove points up. Unturned, the finger comes from the left, and the game's angles go on from there.
  Node& panel = Group(root, "Panel").SetRotation(-70);
  Node& ripple = Icon(panel, "hud/halo", {}, 72).node();
  Node& glove = Art(panel, "ui/finger", {}, 1.1f).node();
  // The ripple begins to spread at 0.3 s, just as the glove reaches its spot, and has faded by 0.8
  // s, before the loop starts anew.
  glove.Add<Animator>()
      .State("Tap", 0.9f)
      .Loop()
      .Track(glove, Prop::Y, {{0, 30}, {0.3, 4}, {0.42, 4}, {0.9, 30}})
      .Track(ripple, Prop::Scale, {{0, 0}, {0.3, 0}, {0.8, 1}})
      .Track(ripple, Prop::Alpha, {{0, 0.8}, {0.3, 0.8}, {0.8, 0}});

  Animator& animator = panel.Add<Animator>();
  animator.State("Hidden").Set(panel, Prop::Alpha, 0);
  animator.State("FingerShowAnim", 0.25f)
      .Track(panel, Prop::Alpha, {{0, 0}, {0.15, 1}})
      .Track(panel, Prop::Scale, {{0, 1.5}, {0.25, 1}});
  animator.State("FingerHideAnim", 0.12f).Track(panel, Prop::Alpha, {{0, 1}, {0.12, 0}});
  tutorial.FingerRoot = root;
  tutorial.FingerPanel = panel;
}

}  // namespace

// Needs the HUD, the UI manager and its build button in place, and "Booster.Recycle" in the tree
// for Find to reach. The manager is made first, because the goal card and the finger store their
// parts in it.
void BuildTutorial(MainScene& scene) {
  auto& tutorial = scene.hud->AddChild("Tutorial").Stretch().Add<TutorialManager>();
  scene.ui->Tutorial = tutorial;
  BuildGoalPanel(tutorial);
  BuildFinger(tutorial, Layer(*scene.root, "Pointer", order::kFinger));
  tutorial.Recycle = scene.root->Find("Booster.Recycle");
  tutorial.BuildButtonRays = Rays(scene.ui->BuildButtonAnimator->node(), {}, 190, kGold).node().SetActive(false);
  // Puts the rays behind the button's other children, which they would otherwise cover.
  tutorial.BuildButtonRays->SetAsFirstSibling();
}

void BuildTutorialPopup(Node& panels) {
  auto& popup = AddPopup<TutorialBonusPopup>(panels, PopupType::TutorialBonusPopup);
  const DialogViews views = BuildDialog(popup, {.title = "tutorial.gift.title",
                                                .speech = "tutorial.gift.speech",
                                                .picture = "pictures/coins-sack",
                                                .caption = "tutorial.gift.caption",
                                                .amountIcon = "icons/coin",
                                                .main = {"tutorial.gift.button"}});
  popup.bonusValueText = views.amount;
  popup.icon = views.picture;
}

}  // namespace ludrel
