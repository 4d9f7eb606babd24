// What a frame of the late game costs in our own code; the graphics driver's share is left out.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "late_game.h"

namespace ludrel {
namespace {

constexpr double kFrame = 1 / Driver::kFramesPerSecond;

/// The late game as a window has it once the loading screen is over.
Driver& DrawnGame() {
  Driver& game = LateGame();
  while (Assets::Preload()) std::this_thread::yield();
  Painter::PaintFrame();
  return game;
}

/// Registered before all others, since only the first use of the game starts it. The time is the whole start, with
/// ten seconds of loading screen and two of clouds.
void StartUp(benchmark::State& state) {
  for (auto _ : state) LateGame();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const StartCosts& costs = StartCost();
  state.counters["our ms"] = costs.total * 1000;
  state.counters["starting ms"] = (costs.total - costs.frames) * 1000;
  state.counters["first picture ms"] = costs.firstPicture * 1000;
  state.counters["worst frame ms"] = costs.worstFrame * 1000;
  state.counters["unpacking ms"] = costs.unpacking * 1000;
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Taps through screens that have not been drawn before, and reports the costliest frame on the way.
void WorstFrame(benchmark::State& state, std::initializer_list<const char*> targets) {
  Driver& game = DrawnGame();
  for (auto _ : state) {
    double worst = 0;
    for (const char* target : targets) {
      const Vec2 point = game.PointOf(target);
      Input::FingerDown(point);
      Input::FingerUp(point);
      for (int frame = 0; frame < 90; ++frame) {
        const double start = ProcessorSeconds();
        game.host().Step(kFrame);
        Painter::PaintFrame();
        worst = std::max(worst, ProcessorSeconds() - start);
      }
    }
    state.SetIterationTime(worst);
  }
}
#define WORST_FRAME(name, ...) \
  BENCHMARK_CAPTURE(WorstFrame, name, {__VA_ARGS__})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
WORST_FRAME(Shop, "MainMenuButton", "Tab.Shares", "Tab.Bucks", "Tab.Storage", "Tab.ShoeBox", "Tab.IAP", "Tab.Settings",
            "Shop.Close");
WORST_FRAME(Drawings, "PuzzleButton", "Drawings.Order", "Popup.Close");
WORST_FRAME(Quests, "QuestsButton", "Popup.Close");
WORST_FRAME(Calendar, "DailyRewardsButton", "Popup.Close");
WORST_FRAME(Modes, "BuildButton", "EcoButton", "X2Button", "X2Button");

void FrameUpdate(benchmark::State& state) {
  Driver& game = LateGame();
  for (auto _ : state) game.host().Step(kFrame);
}
BENCHMARK(FrameUpdate)->Unit(benchmark::kMicrosecond);

void FrameDrawList(benchmark::State& state) {
  Driver& game = DrawnGame();
  size_t mostCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.host().Step(kFrame);
    state.ResumeTiming();
    mostCalls = std::max(mostCalls, Painter::PaintFrame().batches.size());
  }
  state.counters["draw calls"] = static_cast<double>(mostCalls);
}
BENCHMARK(FrameDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ludrel
