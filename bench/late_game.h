#pragma once

#include "driver/driver.h"
#include "support/saves.h"
#include "support/temp_folder.h"

namespace ludrel {

/// The late game with its clouds open. A process can launch only one game, so the benchmarks share it.
inline Driver& LateGame() {
  static const TempFolder folder;
  static Driver* const driver = [] {
    folder.Write("SaveData", LateGameSave().dump());
    auto* launched = new Driver({.dataFolder = folder.Path()});
    while (launched->Loading()) launched->Wait(1);
    return launched;
  }();
  return *driver;
}

}  // namespace ludrel
