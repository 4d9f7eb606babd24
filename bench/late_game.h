#pragma once

#include "driver/driver.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace ludrel {

/// The late game with all boosters running and its clouds open. A process can launch only one game, so the benchmarks
/// share it.
inline Driver& LateGame() {
  static const TempFolder folder;
  static Driver* const driver = [] {
    Json save = LateGameSave();
    save["oldBonusCountersReseted"] = true;
    for (const char* booster : {"Coal", "Geo", "Wind", "Oil", "Heat", "Gas", "Water", "Sun", "Nuke"})
      save["BonusCounters"][booster] = 14'000;
    folder.Write("SaveData", save.dump());
    auto* launched = new Driver({.dataFolder = folder.Path()});
    while (launched->Loading()) launched->Wait(1);
    launched->Wait(2);
    return launched;
  }();
  return *driver;
}

}  // namespace ludrel
