/*
 * Times how long the running late game takes to credit 10 and 2000 years away, its start left
 * untimed.
 */
#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "late_game.h"

namespace ludrel {
namespace {

void CreditYearsAway(benchmark::State& state) {
  LateGame();
  for (auto _ : state) GameManager::Instance()->SkipTime(static_cast<double>(state.range(0)) * 365.25 * 86400, false);
}
BENCHMARK(CreditYearsAway)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ludrel
