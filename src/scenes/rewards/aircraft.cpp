// The four kinds of aircraft and their paths. One carrier follows the path; the kind in flight rides on it.
#include <array>

#include "features/aircraft/air_sprite_changer.h"
#include "features/aircraft/aircraft_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/rewards_scene.h"
#include "shell/world/birds_partical_animation.h"

namespace ludrel {
namespace {

/// Beyond the edge of the widest screen.
constexpr double kEdge = 920;
/// Path 0 of every kind starts on the left, and path 1 is its mirror image.
constexpr std::array<float, 2> kHeadings = {1, -1};
/// When the helicopter shows each of its frames: it turns back half-way through its flight.
constexpr std::array<float, 5> kHelicopterFrameTimes = {0, 10.6f, 11.5f, 12.5f, 13.4f};

// The times of the last keys equal `seconds`, so the movement fills the whole state.
struct Route {
  float seconds;
  std::vector<Key> x, y;
};

// Linear easing keeps the speed constant: 1840 px in 20 s is 92 px a second.
std::vector<Key> Across(double seconds) { return {{0, -kEdge}, {seconds, kEdge, Ease::Linear}}; }

/// By kind.
std::array<Route, 4> Routes() {
  // The third route is the helicopter's, the only one that comes back: it slows down to x = 380 at
  // 12 s, then speeds up towards the edge where it started. It also drops from -250 to -170
  // between 9 and 15 s, around the turn.
  return {{{20, Across(20), {{0, -236}, {7, -262}, {14, -240}, {20, -270}}},
           {20, Across(20), {{0, -236}, {5, -258}, {10, -242}, {15, -258}, {20, -236}}},
           {24,
            {{0, -kEdge}, {12, 380, Ease::OutQuad}, {24, -kEdge, Ease::InQuad}},
            {{0, -250}, {9, -250}, {15, -170}, {24, -230}}},
           {28.5, Across(28.5), {{0, -220}, {14, -252}, {28.5, -225}}}}};
}

// Kind 2 on path 1 gives "path_21". The name serves as both state and parameter, and the carrier
// and the bodies use the same one, so movement and heading can be switched by the same name.
std::string PathName(int kind, int path) { return Format("path_{0}{1}", kind, path); }

/// The state lasts while the parameter of its name is on.
Clip& AddPathState(Animator& animator, const std::string& name, float seconds) {
  Clip& clip = animator.State(name, seconds);
  animator.Transition("Idle", name, name);
  animator.Transition(name, "Idle", name, false);
  return clip;
}

/// The body of an aircraft, drawn facing right, which its animator turns the way that it flies.
Animator& AddBody(Node& air, int kind) {
  Node& body = Group(air, "Body");
  Animator& animator = body.Add<Animator>();
  // AddPathState links the paths to and from this state by name, so each animator that uses it
  // needs an "Idle".
  animator.State("Idle");
  // A path state of the body has no length; it is a pose that sets the width to 1 or mirrors it
  // with -1.
  for (const int path : {0, 1})
    AddPathState(animator, PathName(kind, path), 0).Set(body, Prop::ScaleX, kHeadings[path]);
  return animator;
}

// Squeezing the blades to a quarter of their width and back in 0.16 s looks like fast turning seen
// from the side.
Clip& Whirl(Animator& animator, Node& blades) {
  return animator.State("Whirl", 0.16f).Track(blades, Prop::ScaleX, {{0, 1}, {0.08, 0.25}, {0.16, 1}}).Loop();
}

/// The birds turn by themselves, so they are no part of the body.
Animator& AddBirds(Node& air, AircraftController& controller) {
  // The seven birds come in one burst when the flock is enabled. They live for 30 s, longer than
  // the 20 s flight, and do not fade, so none disappears on the way.
  auto& flock = Group(air, "Flock", {}, {170, 56}).Add<ParticleSystem>();
  flock.playOnEnable = true;
  flock.burst = 7;
  flock.lifetime = 30;
  flock.speed = {0.5, 1.5};
  flock.size = {0.6, 0.95};
  flock.fadeOut = 0;
  auto& wings = air.Add<BirdsParticalAnimation>();
  wings.partical = flock;
  wings.birdsMaterial = {Sprite::Load("world/gull-up"), Sprite::Load("world/gull-down")};
  wings.AircraftController = controller;
  // This body stays empty. It gives the birds an animator with the same states as the other kinds,
  // so that AirAnimators has an entry for them too.
  return AddBody(air, AircraftController::kBirds);
}

// One cargo serves the three liveries. It hangs on `air` and not on a plane's body, so it is not
// mirrored when the plane flies left.
void AddPlanes(Node& air, AircraftController& controller) {
  Node& cargo = Group(air, "Cargo");
  Node& rope = Sway(Group(cargo, "Rope", {0, 10}), 9, 1.8f);
  Art(rope, "rewards/halo", {0, 50});
  Rays(rope, {0, 52}, 190);
  Art(rope, "rewards/parcel");
  Sparkles(cargo, {0, 50}, {130, 100});
  // The touch area lies beside the rope instead of on it, so it holds still while the parcel
  // sways.
  Group(cargo, "BonusPlane", {0, 26}, {170, 150})
      .Add<Button>(Action(controller, &AircraftController::OnPlaneBonusClick));
  controller.Cargo = cargo;

  // Each livery has its own body and animator and starts switched off. The list must be filled
  // before BuildAircraft takes its first entry.
  for (const std::string livery : {"red", "blue", "violet"}) {
    Animator& plane = AddBody(air, AircraftController::kBonusPlane);
    Node& frame = Sway(Art(plane.node(), "rewards/plane-" + livery).node(), 4, 2.5f);
    // The group is turned by 90 degrees, so squeezing the blades along their own x axis shortens
    // them vertically, as a propeller on the nose needs.
    Node& blades = Art(Group(frame, "Propeller", {52, 0}).SetRotation(90), "rewards/blades", {}, 0.55f).node();
    Whirl(blades.Add<Animator>(), blades);
    plane.node().SetActive(false);
    controller.Airplanes.push_back(plane);
  }
}

Animator& AddHelicopter(Node& air, AirSpriteChanger& events) {
  Animator& animator = AddBody(air, AircraftController::kHelicopter);
  Node& cabin = Bob(Art(animator.node(), "rewards/helicopter-side").node(), 3, 1.4f);
  Node& blades = Art(cabin, "rewards/blades", {0, -31}, 1.2f).node();
  Animator& rotor = blades.Add<Animator>();
  rotor.State("Still").Set(blades, Prop::ScaleX, 1);
  Whirl(rotor, blades);
  rotor.Transition("Still", "Whirl", "SpinnerOn");
  rotor.Transition("Whirl", "Still", "SpinnerOn", false);
  events.SpinnerAnimator = rotor;
  // Five frames match the five times in kHelicopterFrameTimes. The route reverses at 12 s, between
  // "front" at 11.5 s and "turn-left" at 12.5 s. On path 1 the mirrored body turns these pictures
  // round, so the same list serves both directions.
  for (const std::string frame : {"side", "turn", "front", "turn-left", "side-left"}) {
    events.Air_Level_1_Path_10.push_back(Sprite::Load("rewards/helicopter-" + frame));
  }
  return animator;
}

// The tilt is on the hull, apart from the body's mirroring. "sink" starts at the 4 degrees where
// "climb" ends, so there is no jump, and it can be entered only from "climb".
Animator& AddAirship(Node& air) {
  Animator& animator = AddBody(air, AircraftController::kAirship);
  Node& hull = Art(animator.node(), "rewards/airship").node();
  animator.State("climb", 4).Track(hull, Prop::Rotation, {{0, 0}, {4, 4}});
  animator.State("sink", 5).Track(hull, Prop::Rotation, {{0, 4}, {5, -4}});
  for (const int path : {0, 1}) animator.Transition(PathName(AircraftController::kAirship, path), "climb", "climb");
  animator.Transition("climb", "sink", "sink");
  return animator;
}

// Every kind ends with StopFly at the full length of its route; the birds have no other event. For
// the airship, climbing starts at 1 s and is done by 5 s, well before sinking starts at 12 s.
void AddEvents(Clip& path, int kind, float seconds, AirSpriteChanger& events) {
  if (kind == AircraftController::kBonusPlane) {
    path.Event(0, {events, &AirSpriteChanger::StopAnim});
  } else if (kind == AircraftController::kHelicopter) {
    path.Event(0, {events, &AirSpriteChanger::StartAnim});
    for (const float time : kHelicopterFrameTimes) path.Event(time, {events, &AirSpriteChanger::SpriteChanger});
  } else if (kind == AircraftController::kAirship) {
    path.Event(1, {events, [&events] { events.SwitchAnimation("climb"); }});
    path.Event(12, {events, [&events] { events.SwitchAnimation("sink"); }});
  }
  path.Event(seconds, {events, &AirSpriteChanger::StopFly});
}

Animator& AddPaths(Node& carrier, AirSpriteChanger& events) {
  Animator& animator = carrier.Add<Animator>();
  // While idle the carrier waits beyond the left edge, out of sight.
  animator.State("Idle").Set(carrier, Prop::X, -kEdge);
  const std::array<Route, 4> routes = Routes();
  for (int kind = 0; kind < std::ssize(routes); ++kind) {
    for (const int path : {0, 1}) {
      // A copy, because path 1 changes the signs of its x keys and the table must stay as it is.
      // The helicopter then starts at 920 and turns at -380. Heights are the same on both paths.
      Route route = routes[kind];
      for (Key& key : route.x) key.value *= kHeadings[path];
      Clip& clip = AddPathState(animator, PathName(kind, path), route.seconds);
      AddEvents(clip.Track(carrier, Prop::X, route.x).Track(carrier, Prop::Y, route.y), kind, route.seconds, events);
    }
  }
  return animator;
}

}  // namespace

void BuildAircraft(Node& sky) {
  Node& carrier = Group(sky, "Aircraft");
  AircraftController& controller = carrier.Add<AircraftController>();
  AirSpriteChanger& events = carrier.Add<AirSpriteChanger>();
  events.AircraftController = controller;
  // The order must follow the kind constants, which index this list below. The groups start
  // switched off.
  for (const char* name : {"Birds", "Plane", "Helicopter", "Airship"}) {
    controller.Airs.push_back(Group(carrier, name).SetActive(false));
  }
  AddPlanes(*controller.Airs[AircraftController::kBonusPlane], controller);
  // AddPlanes has to come first, as the plane's entry is the front of Airplanes. The entries stand
  // in the same order as Airs.
  controller.AirAnimators = {AddBirds(*controller.Airs[AircraftController::kBirds], controller),
                             controller.Airplanes.front(),
                             AddHelicopter(*controller.Airs[AircraftController::kHelicopter], events),
                             AddAirship(*controller.Airs[AircraftController::kAirship])};
  controller.PathAnimator = AddPaths(carrier, events);
}

}  // namespace ludrel
