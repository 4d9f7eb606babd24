/*
 * Answers times at or beyond either end first, so every curve gives exactly 0 and 1 there and the
 * formulas only see values in between. The Out curves run the matching In shape on the time left
 * and take it from 1.
 */
#include "engine/animation/ease.h"

#include "engine/base/geometry.h"

namespace ludrel {
namespace {

// Negative until `t` reaches about 0.63: at 0.5 it gives about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The floors make neighbouring arcs meet at 1: at 4/11 the second gives 0.25 + 0.75.
float Bounce(float t) {
  const auto hop = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
  if (t < 4 / 11.f) return hop(0, 0);
  if (t < 8 / 11.f) return hop(6 / 11.f, 0.75f);
  if (t < 10 / 11.f) return hop(9 / 11.f, 0.9375f);
  return hop(21 / 22.f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(left);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Step:
      break;
  }
  return 0;
}

}  // namespace ludrel
