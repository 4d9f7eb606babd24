#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "driver/driver.h"
#include "engine/assets/assets.h"
#include "engine/render/painter.h"
#include "platform/platform.h"
#include "support/no_surface.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace ludrel {

/// The processor time of this thread, which leaves out what the system's libraries do in threads of their own.
inline double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What the start of the late game cost, in processor seconds.
struct StartCosts {
  /// All of it, on every thread. On the game's thread: the first picture, drawn before the window shows; the frames
  /// after that, as the game runs and draws them anyway, and the costliest of them; and its share of unpacking
  /// pictures ahead. What starting itself takes is all but the frames.
  double total = 0, firstPicture = 0, frames = 0, worstFrame = 0, unpacking = 0;
};

inline StartCosts& StartCost() {
  static StartCosts costs;
  return costs;
}

/// The late game with all boosters running and its clouds open, started as the window starts it: at its pace, each
/// frame is drawn and pictures are unpacked ahead. A process can launch only one game, so the benchmarks share it.
inline Driver& LateGame() {
  static const TempFolder folder;
  static NoSurface surface;
  static Driver* const driver = [] {
    StartCosts& costs = StartCost();
    const std::clock_t start = std::clock();
    Json save = LateGameSave();
    save["oldBonusCountersReseted"] = true;
    for (const char* booster : {"Coal", "Geo", "Wind", "Oil", "Heat", "Gas", "Water", "Sun", "Nuke"})
      save["BonusCounters"][booster] = 14'000;
    folder.Write("SaveData", save.dump());
    auto* launched = new Driver({.dataFolder = folder.Path()});
    Host().graphics = &surface;
    const double firstPicture = ProcessorSeconds();
    Painter::PaintFrame();
    costs.firstPicture = ProcessorSeconds() - firstPicture;
    for (int framesAfter = 120; framesAfter > 0; framesAfter -= launched->Loading() ? 0 : 1) {
      // The frames keep the window's pace, since the pictures are unpacked meanwhile.
      const auto nextFrame = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
      const double frameStart = ProcessorSeconds();
      launched->Wait(1 / Driver::kFramesPerSecond);
      Painter::PaintFrame();
      const double unpackStart = ProcessorSeconds();
      Assets::Preload();
      const double end = ProcessorSeconds();
      costs.frames += unpackStart - frameStart;
      costs.worstFrame = std::max(costs.worstFrame, end - frameStart);
      costs.unpacking += end - unpackStart;
      std::this_thread::sleep_until(nextFrame);
    }
    costs.total = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return launched;
  }();
  return *driver;
}

}  // namespace ludrel
