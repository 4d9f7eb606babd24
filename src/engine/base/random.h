#pragma once

#include <cstdint>

namespace ludrel {

/// The shared pseudo-random generator. A seed gives the same numbers on every machine.
class Random {
 public:
  static void Seed(uint64_t seed);
  /// From `min` up to but excluding `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
  /// From 0 to 1.
  static float Value();
  /// Like `Range`, from a second stream, so that decoration never changes how the game's chances fall.
  static float Cosmetic(float min, float max);
};

}  // namespace ludrel
