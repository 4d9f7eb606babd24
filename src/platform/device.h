#pragma once

#include <string>
#include <string_view>

namespace ludrel {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

/// What the screen's edges lose to notches and rounded corners, in pixels.
struct ScreenMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

/// The machine that the game runs on: its identity, its network, its screen's habits and its log.
class Device {
 public:
  /// Values of the screen's sleep timeout besides a number of seconds.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  virtual ~Device() = default;

  virtual std::string Identifier() const = 0;
  virtual std::string AdvertisingIdentifier() const = 0;
  virtual bool InternetReachable() const = 0;
  /// Whether the player's locale writes decimals with a comma.
  virtual bool UsesDecimalComma() const { return false; }

  virtual ScreenOrientation Orientation() const { return ScreenOrientation::LandscapeLeft; }
  virtual ScreenMargins UnsafeMargins() const { return {}; }
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual int SleepTimeout() const = 0;
  virtual void SetSleepTimeout(int timeout) = 0;

  /// Shows a web page outside the game. An empty address, or one that is not http or https, opens nothing.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void WriteLog(std::string_view line) = 0;
  /// Whether the developer asked for the debug console at launch.
  virtual bool DebugConsoleWanted() const = 0;
};

}  // namespace ludrel
