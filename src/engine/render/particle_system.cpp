/*
 * Each step moves and ages the living particles, drops those whose time is up, and then, while a
 * run lasts, turns the elapsed time into a whole number of new ones. Drawing changes no particle:
 * size, tint and fading are derived from its age.
 */
#include "engine/render/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace ludrel {
namespace {

float Within(Span span) { return Random::Cosmetic(span.min, span.max); }

// The minimum keeps the index in range even if the draw comes out as the count itself.
size_t AnyOf(size_t count) { return std::min(static_cast<size_t>(Random::Cosmetic(0, count)), count - 1); }

Color Multiplied(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::Play() {
  if (std::exchange(emitting_, true)) return;
  time_ = owed_ = 0;
  burstDue_ = true;
}

void ParticleSystem::Emit(int count) {
  const Rect area = node().LocalRect();
  for (; count > 0 && ParticleCount() < maxParticles; --count) {
    const float angle = Radians(Within(direction));
    // Y runs down, so the sine is negated: 90 degrees gives (0, -1), which is up. Without sprites
    // the count is taken as 1, which makes the index 0.
    particles_.push_back({
        .position = area.At({Within({0, 1}), Within({0, 1})}),
        .velocity = Vec2(std::cos(angle), -std::sin(angle)) * Within(speed),
        .age = 0,
        .lifetime = Within(lifetime),
        .size = Within(size),
        .rotation = Within(rotation),
        .spin = Within(spin),
        .mirror = std::cos(startRotationY),
        .sprite = row >= 0 ? static_cast<size_t>(row) : AnyOf(std::max<size_t>(sprites.size(), 1)),
        .tint = palette.empty() ? Color() : palette[AnyOf(palette.size())],
    });
  }
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::AdvanceRun(float seconds) {
  // Fractions carry over: a rate of 30 over steps of 0.02 seconds owes 0.6, then 1.2, so the
  // second step throws one and keeps 0.2.
  owed_ += rate * seconds + (std::exchange(burstDue_, false) ? burst : 0);
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  // What falls due while emission is off has already been deducted, so it is not made up later.
  if (emissionEnabled && due > 0) Emit(due);
  time_ += seconds;
  // A run that is a burst alone has nothing to wait for.
  if (time_ < duration && (rate > 0 || loop)) return;
  time_ = 0;
  // A loop goes straight into its next run with the burst due again; otherwise the run ends here.
  emitting_ = burstDue_ = loop;
}

void ParticleSystem::Advance() {
  if (!IsPlaying()) return;
  const float seconds = Time::Delta() * simulationSpeed;
  // Without the floor, a drag of 4 over half a second would give -1 and turn the particle back.
  const float kept = std::max(0.f, 1 - drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Comes after the ageing, so new particles keep age 0 until the next step.
  if (emitting_) AdvanceRun(seconds);
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
  if (!material && sprites.empty()) return;
  for (const Particle& particle : particles_) {
    // The remainder keeps the index valid when the row is past the end or the list has since
    // shrunk.
    const Sprite& sprite = material ? material : sprites[particle.sprite % sprites.size()];
    if (!sprite || particle.lifetime <= 0) continue;
    const float life = particle.age / particle.lifetime;
    const float scale = particle.size * Lerp(1, endSize, life);
    Color tint = Multiplied(particle.tint, color);
    // With a fade of 0 the test fails, so nothing is divided by zero.
    if (life < fadeIn) tint.a *= life / fadeIn;
    if (1 - life < fadeOut) tint.a *= (1 - life) / fadeOut;

    const float cos = std::cos(Radians(particle.rotation)), sin = std::sin(Radians(particle.rotation));
    const Affine place{Vec2(cos, -sin) * scale * particle.mirror, Vec2(sin, cos) * scale, particle.position};
    const auto corner = [&](Vec2 at) {
      return Painter::Corner{place * ((at - sprite.Origin()) * sprite.Size()), at, tint};
    };
    const Painter::Corner corners[] = {corner(kTopLeft), corner(kTopRight), corner(kBottomRight), corner(kBottomLeft)};
    // A shrinking particle asks for the resolution of its starting size throughout, so it does not
    // switch between reduced pictures on the way.
    painter.Use(sprite, std::max(scale, particle.size), additive);
    painter.Fan(corners);
  }
}

}  // namespace ludrel
