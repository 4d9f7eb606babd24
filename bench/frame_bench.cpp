// What a frame of the late game costs in our own code; the graphics driver's share is left out.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "late_game.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

constexpr double kFrame = 1 / Driver::kFramesPerSecond;

class NoSurface : public Graphics {
 public:
  TextureId CreateTexture(int, int) override { return ++textures_; }
  void Upload(TextureId, int, int, const Bitmap&) override {}
  void DestroyTexture(TextureId) override {}
  void Draw(const DrawList&) override {}

 private:
  TextureId textures_ = 0;
};

/// The late game as a window has it once the loading screen is over.
Driver& DrawnGame() {
  static NoSurface surface;
  Driver& game = LateGame();
  Host().graphics = &surface;
  while (Assets::Preload(0)) continue;
  Painter::PaintFrame();
  return game;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Registered before all others, since only the first use of the game starts it.
void StartUp(benchmark::State& state) {
  for (auto _ : state) LateGame();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void UnpackAllPictures(benchmark::State& state) {
  LateGame();
  for (auto _ : state) DrawnGame();
}
BENCHMARK(UnpackAllPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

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
