/*
 * Provides the desktop side of the device interface through SDL, the host's preferences and its
 * file store. Identifiers are read from the preferences and created on first use, so the
 * preferences must be ready before either is asked for. Logging can start earlier, because it does
 * without the file store when there is none.
 */
#include "host/desktop/desktop_device.h"

#include <SDL.h>

#include <locale>
#include <random>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace ludrel {
namespace {

std::string LastingRandomId(std::string_view key) {
  if (const auto stored = Host().preferences->Get(key)) return *stored;
  std::random_device random;
  // Zero padding keeps each part at eight digits, so 255 becomes 000000ff.
  std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  Host().preferences->Set(key, id);
  return id;
}

}  // namespace

std::string DesktopDevice::Identifier() const { return LastingRandomId("DeviceId"); }

std::string DesktopDevice::AdvertisingIdentifier() const { return LastingRandomId("AdvertisingId"); }

bool DesktopDevice::UsesDecimalComma() const {
  // Worked out once, so a later change of locale has no effect until restart.
  static const bool comma = [] {
    try {
      return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',';
    } catch (const std::runtime_error&) {
      return false;  // The environment names a locale that is not installed.
    }
  }();
  return comma;
}

int DesktopDevice::SleepTimeout() const { return SDL_IsScreenSaverEnabled() ? kSystemSleep : kNeverSleep; }

void DesktopDevice::SetSleepTimeout(int timeout) {
  // Any value but kNeverSleep allows sleep, so a timeout of 30 reads back as kSystemSleep.
  timeout == kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::OpenUrl(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return;
  if (SDL_OpenURL(std::string(url).c_str()) != 0) Log("Error: no browser opened the page: {}", SDL_GetError());
}

void DesktopDevice::WriteLog(std::string_view line) {
  constexpr std::string_view kLog = "log.txt", kOlderLog = "log.old.txt";
  constexpr uint64_t kLargestLog = 512 << 10;
  const std::string text = std::string(line) + '\n';
  if (debugConsole_) std::fputs(text.c_str(), stdout);
  Files* files = Host().files;
  if (!files) return;
  // Checked before appending, so the log can pass 524288 bytes by one entry before it is moved
  // aside.
  if (files->Size(kLog) > kLargestLog) files->Rename(kLog, kOlderLog);
  files->Append(kLog, text);
}

}  // namespace ludrel
