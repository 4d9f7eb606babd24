// The friend worker: a small body under a friend's picture, and the four routes that it walks.
#include "data/enum_names.h"
#include "scenes/social/portrait.h"
#include "scenes/social/social_scene.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

constexpr float kSpeed = 0.5f;
/// The length of two steps, at the animator's speed of a third of the walking speed.
constexpr float kStride = 0.6f * kSpeed / 3;

// The figure changes its place among the plants only at a point, so the road has points between its bends too.
const std::vector<Vec2> kRoutes[] = {
    {{-30, 312}, {70, 362}, {166, 406}, {270, 362}, {376, 310}, {464, 349}, {552, 388}},
    {{372, 222}, {398, 262}, {392, 312}, {464, 349}, {552, 388}, {640, 349}, {728, 310}},
    {{322, 770}, {322, 640}, {320, 540}, {300, 480}, {258, 430}, {250, 372}, {166, 406}},
    {{1132, 540}, {1080, 510}, {1030, 462}, {972, 422}, {850, 364}, {790, 335}, {728, 310}},
};

struct Limbs {
  Node &torso, &front, &back, &head, &leftLeg, &rightLeg, &leftArm, &rightArm;
};

Limbs AddLimbs(Node& figure, WorkerDecorManager& manager) {
  Art(figure, "social/worker-shadow");
  Node& leftLeg = Art(figure, "social/worker-leg", {-4, -14}).node();
  Node& rightLeg = Art(figure, "social/worker-leg", {4, -14}).node();
  Node& torso = Group(figure, "Torso");
  Node& leftArm = Art(torso, "social/worker-arm", {-10, -26}).node();
  Node& rightArm = Art(torso, "social/worker-arm", {10, -26}).node();
  Node& front = Art(torso, "social/worker-front").node();
  Node& back = Art(torso, "social/worker-back").node();
  Node& head = Group(torso, "Head", {0, -28});
  manager.FriendAvatar = AddPortrait(head, {0, -16}, 36);
  Icon(head, "farm/hard-hat", {0, -38}, 38);
  return {torso, front, back, head, leftLeg, rightLeg, leftArm, rightArm};
}

/// `heading` is on the screen, y down. Seen from the side the legs swing, from the front or the back they lift.
void AddWalk(Animator& animator, const Limbs& limbs, const std::string& state, Vec2 heading) {
  const auto swing = [](float to) { return std::vector<Key>{{0, to}, {kStride / 2, -to}, {kStride, to}}; };
  const float side = std::abs(heading.x), along = std::abs(heading.y);
  Clip& clip = animator.State(state, kStride).Loop();
  clip.Set(limbs.front, Prop::Active, heading.y >= 0).Set(limbs.back, Prop::Active, heading.y < 0);
  clip.Set(limbs.head, Prop::X, heading.x * 2).Track(limbs.head, Prop::Rotation, swing(3));
  clip.Track(limbs.torso, Prop::Y, {{0, 0}, {kStride / 4, -2}, {kStride / 2, 0}, {kStride * 0.75, -2}, {kStride, 0}});
  for (const auto& [leg, arm, phase] :
       {std::tuple{&limbs.leftLeg, &limbs.leftArm, 1.f}, std::tuple{&limbs.rightLeg, &limbs.rightArm, -1.f}}) {
    clip.Track(*leg, Prop::Rotation, swing(phase * side * 32)).Track(*leg, Prop::Y, swing(phase * along * 2));
    clip.Set(*leg, Prop::ScaleX, heading.x < 0 ? -1 : 1).Track(*arm, Prop::Rotation, swing(-phase * 26));
  }
}

}  // namespace

void BuildWorker(Node& stage) {
  Node& root = stage.AddChild("Worker");
  auto& manager = root.Add<WorkerDecorManager>();
  manager.MovementSpeed = kSpeed;
  for (size_t route = 0; route < manager.Routes.size(); ++route) {
    for (const Vec2 point : kRoutes[route]) manager.Routes[route].emplace_back(Group(root, "RoutePoint", point));
  }

  Node& figure = Group(root, "DecorWorker");
  manager.DecorWorker = figure;
  manager.WorkerCanvas = figure.Add<Canvas>(order::kPlots);
  Animator& animator = figure.Add<Animator>();
  manager.DecorWorkerAnimator = animator;
  const Limbs limbs = AddLimbs(figure, manager);
  animator.State("WorkerIdle").Set(limbs.front, Prop::Active, 1).Set(limbs.back, Prop::Active, 0);
  for (const float x : {-1.f, 0.f, 1.f}) {
    for (const float y : {-1.f, 0.f, 1.f}) {
      if (x != 0 || y != 0) AddWalk(animator, limbs, ToString(WorkerDecorManager::Facing({x, -y})), {x, y});
    }
  }
}

}  // namespace ludrel
