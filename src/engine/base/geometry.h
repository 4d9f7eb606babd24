/*
 * Supplies the small float value types for points, upright rectangles, plane transforms and
 * colours. Transforms carry points from one space to another: a product applies its right side
 * first, and Inverse leads back. Rectangles are kept as two corners that nothing here sorts, so a
 * reversed pair simply counts as empty.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ludrel {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
// t is not clamped, so values outside 0 to 1 extrapolate: from 10 to 20 at 1.5 gives 25.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }

/// A point, a size or a direction.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  // Accepts any mix of number types and casts inside, so that braces with ints or doubles do not
  // fail as narrowing conversions.
  template <class X, class Y>
  constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Multiplies axis by axis, as for a scale; it is not a dot product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// An upright rectangle.
struct Rect {
  Vec2 min, max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  /// The point at the given fractions of the width and height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr Rect Grown(float by) const { return {min - Vec2(by, by), max + Vec2(by, by)}; }
  // Rectangles that do not meet give a reversed result, which Empty() reports: 0 to 10 and 20 to
  // 30 yield min 20 and max 10.
  constexpr Rect Intersect(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// A transform of the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  constexpr Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
  // The axes are directions and must not pick up this transform's origin, while the other origin
  // is a point and must.
  constexpr Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), *this * o.origin}; }
  constexpr float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// A transform that flattens the plane has no inverse; every point then maps to the origin.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // Set last, because it needs the inverted axes: the old origin has to land on zero. Scale 2
    // with origin (10, 0) inverts to scale 0.5 with origin (-5, 0), so (14, 0) goes back to (2,
    // 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  /// The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center(), half = rect.Size() / 2;
    // Absolute values add up the farthest reach of both half axes on each side. A 4 by 2 rectangle
    // turned by 90 degrees has half sizes 2 and 1, giving a reach of (1, 2).
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {center - reach, center + reach};
  }
};

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Red sits in the highest of the three bytes: 0xFF8000 gives 1, about 0.502 and 0.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

// Colour channels are blended without regard to alpha, so a fade from Clear() passes through
// darker tones; starting from WithAlpha(0) of the target keeps its hue.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace ludrel
