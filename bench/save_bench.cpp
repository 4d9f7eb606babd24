// A late game's save: printing it, and reading it back as every save does before it touches the disk.
#include <benchmark/benchmark.h>

#include "core/player_data.h"
#include "core/save/ludrel_serializer.h"
#include "support/saves.h"

namespace ludrel {
namespace {

PlayerData LateGame() { return *LudrelSerializer::DeserializeJsonString<PlayerData>(LateGameSave().dump()); }

void SerialiseLateGameSave(benchmark::State& state) {
  const PlayerData player = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(LudrelSerializer::ToJson(player));
  state.counters["bytes"] = static_cast<double>(LudrelSerializer::ToJson(player).size());
}
BENCHMARK(SerialiseLateGameSave)->Unit(benchmark::kMillisecond);

void ReadLateGameSave(benchmark::State& state) {
  const std::string text = LudrelSerializer::ToJson(LateGame());
  for (auto _ : state) benchmark::DoNotOptimize(LudrelSerializer::DeserializeJsonString<PlayerData>(text));
}
BENCHMARK(ReadLateGameSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ludrel
