/*
 * Adds the parts of the valley that answer a tap: a tree and a mower that duck away, and sheep
 * that lead to hidden gnomes. Each tapped thing is a fixed target of 56 by 56 with its picture as
 * a child, so the picture can move or shrink while the touch area stays. The sheep and gnomes are
 * collected in two lists of one manager on the stage.
 */
#include "scenes/farm/valley.h"
#include "scenes/kit/kit.h"
#include "shell/widgets/animation_hooks.h"
#include "shell/world/social_helper.h"

namespace ludrel {
namespace {

constexpr Vec2 kTouchSize{56, 56};

/// Adds a state in which `figure` ducks into the ground and springs up again, with a sound as it does.
template <class Controller>
void HideOnTap(Node& target, Node& figure, std::string state, void (Controller::*sound)()) {
  // The animator goes on the target because the figure may have one of its own, as the mower has
  // for its rounds. The two don't clash: this one drives only the scale.
  auto& controller = target.Add<Controller>();
  Animator& animator = target.Add<Animator>();
  controller.animator = animator;
  animator.State("Idle");
  animator.State(std::move(state), 1.3f)
      .Track(figure, Prop::ScaleX, {{0, 1}, {0.1, 1.2}, {0.3, 0, Ease::InQuad}, {0.7, 0}, {1.3, 1, Ease::OutElastic}})
      .Track(figure, Prop::ScaleY, {{0, 1}, {0.1, 0.8}, {0.3, 0, Ease::InBack}, {0.7, 0}, {1.1, 1, Ease::OutBack}})
      .Event(0, {controller, sound})
      .Then("Idle");
  target.Add<Button>(Action(controller, &Controller::OnClick));
}

void AddTree(Node& stage) {
  Node& target = Group(stage, "Scenery.Tree", {680, 516}, kTouchSize);
  Node& tree = Sway(Art(target, "world/tree-blossom", {0, 24}, 0.9f).node(), 2, 4);
  HideOnTap(target, tree, "TreeHideAndShow", &TreeAnimationController::TreeSound);
}

void AddMower(Node& stage) {
  constexpr float kSeconds = 9;
  Node& target = Group(stage, "Scenery.Mower", {378, 505}, kTouchSize);
  Node& mower = Art(target, "world/mower", {0, 7}, 0.8f).node();
  mower.Add<Animator>()
      .State("Mow", kSeconds)
      .Track(mower, Prop::X, {{0, -12}, {kSeconds / 2, 12}, {kSeconds, -12}})
      .Track(mower, Prop::Y, {{0, -6}, {kSeconds / 2, 6}, {kSeconds, -6}})
      .Loop();
  HideOnTap(target, mower, "MowHideAndShow", &MowAnimationController::MowSound);
}

/// Three sheep, tapped from west to east, bring out the gnomes.
void AddSecret(Node& stage) {
  auto& secret = stage.Add<SocialHelperActivatorManager>();
  for (const Vec2 at : {Vec2(435, 512), Vec2(676, 239), Vec2(780, 239)}) {
    // The name is made before the sheep joins the list, hence the + 1: the first is Sheep1. The
    // list keeps the order of the places, west to east.
    Node& target = Group(stage, Format("Scenery.Sheep{0}", secret.activators.size() + 1), at, kTouchSize);
    Sway(Art(target, "world/sheep", {0, 12}).node(), 5, 3.2f);
    target.Add<Button>().pressedScale = 0.8f;
    secret.activators.push_back(target.Add<SocialHelperActivator>());
  }
  for (const Vec2 at : {Vec2(318, 262), Vec2(432, 262), Vec2(672, 592)}) {
    Image& gnome = Icon(stage, "world/gnome", at - Vec2(0, 24), kTouchSize.x);
    Node& figure = gnome.node().SetName(Format("Scenery.Gnome{0}", secret.helpers.size() + 1));
    auto& helper = figure.Add<SocialHelper>();
    // The same size as the first pose, foot on foot.
    const Vec2 size = gnome.sprite.Size();
    const float scale = kTouchSize.y / size.y;
    // Moves the lit picture from its origin to the icon's centre. With a height of 112 the scale
    // is 0.5, and an origin at the bottom middle gives 0.5 * 112 * 0.5 = 28 downwards, the foot of
    // the box.
    helper.secondaryImg = Art(figure, "world/gnome-lit", (gnome.sprite.Origin() - kCenter) * size * scale, scale);
    // Only the images are switched off; the node stays active, as the lit picture hangs under it
    // and would vanish too.
    gnome.SetEnabled(false);
    helper.secondaryImg->SetEnabled(false);
    secret.helpers.push_back(helper);
  }
}

}  // namespace

void AddPlaythings(Node& stage) {
  AddTree(stage);
  AddMower(stage);
  AddSecret(stage);
}

}  // namespace ludrel
