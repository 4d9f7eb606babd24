#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace ludrel {

/// A value drawn anew for each particle.
struct Span {
  Span(double value = 0) : Span(value, value) {}
  Span(double low, double high) : min(static_cast<float>(low)), max(static_cast<float>(high)) {}

  float min, max;
};

/// Throws small pictures from within its node's rectangle. They live in the node's space, in design pixels with y down,
/// and vanish when it is deactivated.
class ParticleSystem : public Graphic {
 public:
  /// Each particle takes the one at `row`, or any when that is negative.
  std::vector<Sprite> sprites;
  int row = -1;
  /// When set, every particle is drawn with this instead.
  Sprite material;
  /// Each particle is tinted with one of these, if there are any, and with `color`.
  std::vector<Color> palette;
  bool additive = false;

  /// A run throws `burst` particles at its start, and `rate` a second for `duration`.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool emissionEnabled = true;
  int maxParticles = 200;
  float simulationSpeed = 1;

  Span lifetime = 1;
  Span speed = 100;
  /// Degrees counter-clockwise from the right: 90 is up.
  Span direction{0, 360};
  /// A factor on the sprite's own size, and what that has been multiplied by at the end of the life.
  Span size = 1;
  float endSize = 1;
  Span rotation;
  /// Degrees a second.
  Span spin;
  /// Radians about the vertical axis that new particles start with: half a turn mirrors them.
  float startRotationY = 0;
  Vec2 gravity;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// The shares of its life that a particle spends fading in and out.
  float fadeIn = 0, fadeOut = 0.3f;

  /// Starts a run, unless one is going.
  void Play();
  /// Ends the run; the particles live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  /// A run is going, or particles are left.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin, mirror;
    size_t sprite;
    Color tint;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance() override;
  void AdvanceRun(float seconds);

  std::vector<Particle> particles_;
  float time_ = 0, owed_ = 0;
  bool emitting_ = false, burstDue_ = false;
};

}  // namespace ludrel
