/*
 * Builds motion and sparkle effects for scene nodes. Looping motions end up in Idle, which gives a
 * node an animator with a single looping state; the named movements differ just in the keys they
 * pass to it. The two state builders add a show and hide pair to an animator the caller owns and
 * start neither. The particle helpers share one base set-up and return the system, so a caller can
 * still adjust it.
 */
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

constexpr float kShowSeconds = 0.26f, kHideSeconds = 0.14f;

Node& Idle(Node& node, Prop property, float seconds, std::vector<Key> keys) {
  node.Add<Animator>().State("Idle", seconds).Track(node, property, std::move(keys)).Loop(Random::Cosmetic(0, 1));
  return node;
}

// The last key returns to the starting value, so the loop closes without a jump. Bob with 6 pixels
// and 2 seconds gives 0 at 0 s, -6 at 1 s and 0 at 2 s.
Node& Swing(Node& node, Prop property, float from, float to, float seconds) {
  return Idle(node, property, seconds, {{0, from}, {seconds / 2, to}, {seconds, from}});
}

ParticleSystem& Stars(Node& node) {
  auto& stars = node.Add<ParticleSystem>();
  stars.sprites = {Sprite::Load("ui/glint")};
  stars.spin = {-120, 120};
  return stars;
}

}  // namespace

void PopStates(Animator& animator, Node& target, std::string show, std::string hide) {
  // The show clip ends at scale 1, exactly where the hide clip starts, so playing one after the
  // other has no step. OutBack overshoots 1 briefly before it settles.
  animator.State(std::move(show), kShowSeconds).Track(target, Prop::Scale, {{0, 0}, {kShowSeconds, 1, Ease::OutBack}});
  animator.State(std::move(hide), kHideSeconds).Track(target, Prop::Scale, {{0, 1}, {kHideSeconds, 0, Ease::InQuad}});
}

void SlideStates(Animator& animator, Node& target, std::string show, std::string hide, Vec2 offset) {
  // Alpha is full after a third of the clip, about 0.09 s, so most of the slide is seen at full
  // strength. The target's resting place must be X and Y 0, because the clips write those values
  // outright.
  animator.State(std::move(show), kShowSeconds)
      .Track(target, Prop::X, {{0, offset.x}, {kShowSeconds, 0, Ease::OutBack}})
      .Track(target, Prop::Y, {{0, offset.y}, {kShowSeconds, 0, Ease::OutBack}})
      .Track(target, Prop::Alpha, {{0, 0}, {kShowSeconds / 3, 1}});
  animator.State(std::move(hide), kHideSeconds)
      .Track(target, Prop::X, {{0, 0}, {kHideSeconds, offset.x, Ease::InQuad}})
      .Track(target, Prop::Y, {{0, 0}, {kHideSeconds, offset.y, Ease::InQuad}})
      .Track(target, Prop::Alpha, {{0, 1}, {kHideSeconds, 0, Ease::InQuad}});
}

// The sign picks the direction and the magnitude the duration: 24 turns from 0 to -360 in 24 s,
// -24 turns to 360 in the same time. A full turn looks like its start, which hides the seam of the
// loop.
Node& Spin(Node& node, float secondsPerTurn) {
  const float seconds = std::abs(secondsPerTurn);
  return Idle(node, Prop::Rotation, seconds, {{0, 0}, {seconds, secondsPerTurn < 0 ? 360.0 : -360.0, Ease::Linear}});
}

Node& Bob(Node& node, float pixels, float seconds) { return Swing(node, Prop::Y, 0, -pixels, seconds); }

Node& Sway(Node& node, float degrees, float seconds) { return Swing(node, Prop::Rotation, -degrees, degrees, seconds); }

Node& Breathe(Node& node, float scale, float seconds) { return Swing(node, Prop::Scale, 1, scale, seconds); }

Image& Rays(Node& parent, Vec2 at, float diameter, Color color) {
  Image& rays = Icon(parent, "ui/rays", at, diameter);
  rays.color = color;
  Spin(rays.node(), 24);
  return rays;
}

// Speed and gravity scale with the radius, so a larger burst keeps its shape: 320 gives speeds
// from 480 to 1152 and a pull of 320. Playback is left to the caller, as playOnEnable is not set
// here.
ParticleSystem& StarBurst(Node& parent, Vec2 at, float radius) {
  ParticleSystem& stars = Stars(Group(parent, "StarBurst", at));
  stars.sprites.push_back(Sprite::Load("ui/star-bit"));
  stars.burst = 26;
  stars.lifetime = {0.6, 1};
  stars.speed = {radius * 1.5, radius * 3.6};
  stars.drag = 3;
  stars.gravity = {0, radius};
  stars.size = {0.5, 1.1};
  stars.endSize = 0.4f;
  return stars;
}

ParticleSystem& Sparkles(Node& parent, Vec2 at, Vec2 area) {
  ParticleSystem& glints = Stars(Group(parent, "Sparkles", at, area));
  // Density follows the area within limits: 180 by 130 gives 23400 / 9000 = 2.6, while a tiny area
  // still gets 1.5 and a huge one no more than 8.
  glints.rate = std::clamp(area.x * area.y / 9000, 1.5f, 8.f);
  glints.loop = glints.playOnEnable = true;
  glints.lifetime = {0.7, 1.1};
  glints.speed = 0;
  glints.size = {0.4, 0.85};
  glints.fadeIn = glints.fadeOut = 0.45f;
  return glints;
}

}  // namespace ludrel
