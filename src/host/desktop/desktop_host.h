#pragma once

#include <filesystem>
#include <memory>

#include "host/desktop/desktop_device.h"
#include "host/desktop/system_clock.h"
#include "host/desktop/touch_screen.h"
#include "host/system/openal_audio.h"
#include "host/system/physfs_assets.h"
#include "host/system/runtime.h"
#include "host/system/sdl_graphics.h"
#include "host/system/secret_keyring.h"
#include "host/system/silent_audio.h"

namespace ludrel {

/// The game in a window, with speakers and the machine's clocks.
class DesktopHost {
 public:
  /// Throws `StartupError`. The data folder is touched last, so that a start that fails earlier changes nothing.
  DesktopHost(const std::filesystem::path& dataFolder, bool debugConsole);

  /// Plays until the window is closed, a signal asks to quit, or the player quits.
  void Run();

 private:
  void ShowWindow();
  void Handle(const SDL_Event& event);
  void SetMinimised(bool minimised);
  /// Turns a long wait since the last frame into a pause and a resume.
  void BridgeGap();
  void RunFrame();
  void Draw();
  void SleepUntilNextFrame();

  SystemClock clock_;
  DesktopDevice device_;
  PhysfsAssets assets_;
  SdlGraphics graphics_;
  std::unique_ptr<OpenAlAudio> speakers_;
  SilentAudio silence_{clock_};
  TouchScreen touchScreen_;
  SecretKeyring keyring_;
  std::unique_ptr<Runtime> runtime_;
  double lastFrame_ = 0, nextFrame_ = 0;
};

}  // namespace ludrel
