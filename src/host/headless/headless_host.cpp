/*
 * Runs the game without a window. The constructor puts the virtual services into Host() before it
 * makes the Runtime, and runs a first frame of no length; each Step then moves the clock and, in
 * the foreground, plays one frame. A drawing surface is made on first demand and kept for later
 * screenshots.
 */
#include "host/headless/headless_host.h"

#include "engine/base/log.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "host/system/openal_audio.h"
#include "host/system/runtime.h"
#include "host/system/sdl_graphics.h"
#include "host/system/silent_audio.h"
#include "platform/platform.h"

namespace ludrel {

int64_t VirtualClock::UnixMicroseconds() const {
  // Rounds to whole microseconds, so that the errors of many summed steps do not show:
  // 0.30000000000000004 becomes 0.3.
  return start_.AddSeconds(std::round(elapsed_ * 1e6) / 1e6).UnixMicroseconds();
}

void VirtualDevice::OpenUrl(std::string_view url) {
  if (!url.empty()) Log("Opened {}", url);
}

void VirtualDevice::WriteLog(std::string_view line) {
  constexpr size_t kKeptLines = 10'000;
  if (log_.size() == kKeptLines) log_.pop_front();
  log_.emplace_back(line);
}

HeadlessHost::HeadlessHost(const HeadlessOptions& options) : clock_(options.now) {
  if (options.recordSound) {
    auto recorder = OpenAlAudio::OpenRecorder();
    if (!recorder) throw StartupError("Cannot mix sound into memory.");
    // audio_ owns the recorder. This plain pointer keeps the full type for Render, and must be
    // taken before the move.
    recorder_ = recorder.get();
    audio_ = std::move(recorder);
  } else {
    audio_ = std::make_unique<SilentAudio>(clock_);
  }
  device_.debugConsole = options.debugConsole;
  Host() = {.clock = &clock_, .device = &device_, .assets = &assets_, .audio = audio_.get(), .keyring = &keyring_};
  Screen::Resize(options.width, options.height);
  runtime_ = std::make_unique<Runtime>(options.dataFolder, options.seed);
  runtime_->Frame(0);
}

// Defined here, where the types that the header only declares are complete.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step(double seconds) {
  clock_.Advance(seconds);
  // The clock has already moved, so time passes in the background too, but no sound is recorded.
  if (runtime_->InBackground()) return;
  runtime_->Frame(seconds);
  if (recorder_) recorder_->Render(static_cast<int>(std::lround(seconds * OpenAlAudio::kSampleRate)), recording_);
}

SdlGraphics& HeadlessHost::OpenSurface() {
  if (!graphics_) {
    graphics_ = std::make_unique<SdlGraphics>(SdlGraphics::Surface::Offscreen, Screen::Width(), Screen::Height());
    Host().graphics = graphics_.get();
  }
  return *graphics_;
}

Bitmap HeadlessHost::Screenshot() {
  SdlGraphics& surface = OpenSurface();
  surface.Draw(Painter::PaintFrame());
  return surface.ReadPixels();
}

}  // namespace ludrel
