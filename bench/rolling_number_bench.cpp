/*
 * Times addition, multiplication and comparison of RollingNumber on neighbouring pairs from a
 * table of 1024 amounts, filled before the timed loop so that drawing random numbers is not
 * measured.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <random>

#include "data/rolling_number.h"

namespace ludrel {
namespace {

/// Amounts of mixed size, as a late game's balances, prices and incomes are.
std::array<RollingNumber, 1024> Amounts() {
  // The fixed seed gives the three operations the same amounts.
  std::mt19937 generator(1);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(20, 32);
  std::array<RollingNumber, 1024> amounts;
  for (RollingNumber& amount : amounts) amount = RollingNumber::Create(mantissa(generator), exponent(generator));
  return amounts;
}

template <typename Operation>
void Amount(benchmark::State& state, Operation operation) {
  const auto amounts = Amounts();
  size_t i = 0;
  for (auto _ : state) {
    // Both indices wrap, so amount 1023 is paired with amount 0.
    auto result = operation(amounts[i % amounts.size()], amounts[(i + 1) % amounts.size()]);
    benchmark::DoNotOptimize(result);
    ++i;
  }
}

BENCHMARK_CAPTURE(Amount, Add, std::plus<>());
BENCHMARK_CAPTURE(Amount, Multiply, std::multiplies<>());
BENCHMARK_CAPTURE(Amount, Compare, std::greater_equal<>());

}  // namespace
}  // namespace ludrel
