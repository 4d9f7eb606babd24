/*
 * Draws numbers from two separate Mersenne Twister streams, both set by one seed.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/geometry.h"

namespace ludrel {
namespace {

// The standard fixes this generator's numbers, but not those of its distributions.
std::mt19937_64 chances, decoration;

// The top 24 bits fit a float exactly, so both 0 and 1 can come out.
float Unit(std::mt19937_64& generator) { return static_cast<float>(generator() >> 40) / 0xffffff; }

}  // namespace

void Random::Seed(uint64_t seed) {
  chances.seed(seed);
  decoration.seed(~seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int. Range(3, 7) takes the remainder by 4
  // and gives 3 to 6.
  return static_cast<int>(min + static_cast<int64_t>(chances() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

float Random::Value() { return Unit(chances); }

float Random::Cosmetic(float min, float max) { return Lerp(min, max, Unit(decoration)); }

}  // namespace ludrel
