#pragma once

#include "platform/device.h"

namespace ludrel {

/// A desktop machine as the game's device. Its log is "log.txt" in the data folder, and its identifiers are made up
/// once and kept among the preferences.
class DesktopDevice : public Device {
 public:
  /// With the debug console, the log also goes to standard output.
  explicit DesktopDevice(bool debugConsole) : debugConsole_(debugConsole) {}

  std::string Identifier() const override;
  std::string AdvertisingIdentifier() const override;
  /// The services all run on this machine, so they can always be reached.
  bool InternetReachable() const override { return true; }
  bool UsesDecimalComma() const override;
  void SetTargetFrameRate(int framesPerSecond) override { frameRate_ = framesPerSecond; }
  int SleepTimeout() const override;
  void SetSleepTimeout(int timeout) override;
  void OpenUrl(std::string_view url) override;
  void WriteLog(std::string_view line) override;
  bool DebugConsoleWanted() const override { return debugConsole_; }

  int TargetFrameRate() const { return frameRate_; }

 private:
  bool debugConsole_;
  int frameRate_ = 60;
};

}  // namespace ludrel
