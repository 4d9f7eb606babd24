// A lorry drives in from the west as far as the last plot, and a car drives back.
#include "scenes/farm/valley.h"
#include "scenes/kit/kit.h"
#include "shell/world/car_anim_controller.h"

namespace ludrel {
namespace {

/// The bends of the road. It ends under the last plot.
constexpr Vec2 kRoad[] = {{-240, 397}, {-40, 302}, {166, 401}, {376, 300},
                          {552, 384},  {728, 300}, {972, 418}, {1040, 386}};
constexpr float kPixelsPerSecond = 72, kFadeSeconds = 0.5f;

struct Vehicle {
  /// Seen from the front it drives down the screen, and from behind up.
  std::string_view front, rear;
  /// -1 where the drawing faces against the way that it drives.
  float frontMirror, rearMirror;
  bool eastward;
};

constexpr Vehicle kVehicles[] = {{"world/truck", "world/truck-rear", 1, 1, true},
                                 {"world/car", "world/car-rear", 1, -1, false}};

void AddRun(CarAnimController& traffic, const std::string& name, const Vehicle& vehicle) {
  // Each keeps to its right.
  Node& body = Group(traffic.node(), "Vehicle", {0, vehicle.eastward ? 3 : -4}).SetActive(false);
  Node& front = Art(body, vehicle.front, {}, 0.85f).node().SetScale({vehicle.frontMirror, 1});
  Node& rear = Art(body, vehicle.rear, {}, 0.85f).node().SetScale({vehicle.rearMirror, 1});
  traffic.CarPosList.push_back(body);

  std::vector<Vec2> bends(std::begin(kRoad), std::end(kRoad));
  if (!vehicle.eastward) std::ranges::reverse(bends);
  std::vector<Key> x, y, descending, climbing;
  for (size_t i = 0; i < bends.size(); ++i) {
    const float time = std::abs(bends[i].x - bends[0].x) / kPixelsPerSecond;
    const bool descends = i + 1 < bends.size() ? bends[i + 1].y > bends[i].y : bends[i].y > bends[i - 1].y;
    x.emplace_back(time, bends[i].x, Ease::Linear);
    y.emplace_back(time, bends[i].y, Ease::Linear);
    descending.emplace_back(time, descends, Ease::Step);
    climbing.emplace_back(time, !descends, Ease::Step);
  }

  const float seconds = x.back().time;
  Animator& animator = *traffic.CarAnimator;
  animator.State(name, seconds)
      .Track(body, Prop::Active, {{0, 1}, {seconds, 0, Ease::Step}})
      .Track(body, Prop::Alpha, {{0, 0}, {kFadeSeconds, 1}, {seconds - kFadeSeconds, 1}, {seconds, 0}})
      .Track(body, Prop::X, x)
      .Track(body, Prop::Y, y)
      .Track(front, Prop::Active, descending)
      .Track(rear, Prop::Active, climbing)
      .Event(seconds, {traffic, [&traffic, name] { traffic.StopAnimation(name); }});
  animator.Transition("Idle", name, name);
  animator.Transition(name, "Idle", name, false);
}

}  // namespace

void AddTraffic(Node& stage) {
  Node& road = Group(stage, "Traffic");
  auto& traffic = road.Add<CarAnimController>();
  traffic.CarAnimator = road.Add<Animator>();
  traffic.CarAnimator->State("Idle");
  traffic.randomAnimtion = true;
  traffic.numberAnimationVariant = std::ssize(kVehicles);
  for (int i = 0; i < std::ssize(kVehicles); ++i) AddRun(traffic, std::to_string(i + 1), kVehicles[i]);
  Art(stage, "world/bridge-arch", {910, 386});
}

}  // namespace ludrel
