#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "host/headless/memory_keyring.h"
#include "host/system/physfs_assets.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/image_codec.h"

namespace ludrel {

class Audio;
class OpenAlAudio;
class Runtime;
class SdlGraphics;

/// Clocks that move only when told to. Local time is UTC.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(DateTime start) : start_(start) {}

  double SinceLaunch() const override { return elapsed_; }
  int64_t UnixMicroseconds() const override;
  int UtcOffsetAt(int64_t) const override { return 0; }

  void Advance(double seconds) { elapsed_ += seconds; }
  void ShiftWallClock(double seconds) { start_ = start_.AddSeconds(seconds); }

 private:
  DateTime start_;
  double elapsed_ = 0;
};

/// A device whose network is a switch, and which keeps its newest log lines in memory.
class VirtualDevice : public Device {
 public:
  bool online = true;

  std::string Identifier() const override { return "headless-device"; }
  std::string AdvertisingIdentifier() const override { return "headless-advertising-id"; }
  bool InternetReachable() const override { return online; }
  void SetTargetFrameRate(int) override {}
  int SleepTimeout() const override { return sleepTimeout_; }
  void SetSleepTimeout(int timeout) override { sleepTimeout_ = timeout; }
  void OpenUrl(std::string_view url) override;
  void WriteLog(std::string_view line) override;
  bool DebugConsoleWanted() const override { return debugConsole; }

  bool debugConsole = false;
  /// The lines since the last call.
  std::deque<std::string> TakeLog() { return std::exchange(log_, {}); }

 private:
  std::deque<std::string> log_;
  int sleepTimeout_ = kSystemSleep;
};

struct HeadlessOptions {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  int width = 1280, height = 720;
  DateTime now = *DateTime::ParseIso("2027-01-01T12:00:00Z");
  bool debugConsole = false;
  /// Mixes the sound into `Recording()`.
  bool recordSound = false;
};

/// Runs the real game with no display, no sound card and a virtual clock. A process can launch it once.
class HeadlessHost {
 public:
  /// Launches the game as far as its first frame. Throws `StartupError`.
  explicit HeadlessHost(const HeadlessOptions& options);
  ~HeadlessHost();

  /// Lets the time pass, and runs a frame unless the game is in the background.
  void Step(double seconds);
  /// The current frame as a window would show it.
  Bitmap Screenshot();
  /// Gives the game something to draw on, which it has only from the first call of this or of `Screenshot`.
  SdlGraphics& OpenSurface();
  /// Left and right samples in turn.
  std::vector<float>& Recording() { return recording_; }

  Runtime& runtime() { return *runtime_; }
  VirtualClock& clock() { return clock_; }
  VirtualDevice& device() { return device_; }

 private:
  VirtualClock clock_;
  VirtualDevice device_;
  PhysfsAssets assets_;
  MemoryKeyring keyring_;
  std::unique_ptr<Audio> audio_;
  OpenAlAudio* recorder_ = nullptr;
  std::vector<float> recording_;
  std::unique_ptr<SdlGraphics> graphics_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace ludrel
