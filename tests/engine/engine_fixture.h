#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "host/headless/headless_host.h"
#include "host/system/freetype_fonts.h"
#include "host/system/silent_audio.h"

namespace ludrel {

/// The engine with no game in it, and a list for a test to note what happens in.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { Host() = {.clock = &clock, .device = &device, .assets = &assets, .fonts = &fonts, .audio = &audio}; }
  ~EngineTest() override { Application::Shutdown(); }

  void Frames(int count) {
    for (; count > 0; --count) {
      clock.Advance(1 / 60.0);
      Application::Frame(1 / 60.0);
    }
  }
  Action Note(std::string what) {
    return Action::Unowned([this, what] { notes.push_back(what); });
  }
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  VirtualClock clock{HeadlessOptions().now};
  VirtualDevice device;
  PhysfsAssets assets;
  FreetypeFonts fonts;
  SilentAudio audio{clock};
  Node& root = Scenes::NewPersistent("Test");
  std::vector<std::string> notes;
};

}  // namespace ludrel
