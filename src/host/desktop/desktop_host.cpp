#include "host/desktop/desktop_host.h"

#include <random>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

/// A longer wait for a frame means that the machine slept or the process was stopped.
constexpr double kLongestGap = 2;
constexpr double kLongestFrame = 0.25;

void SetIcon(SDL_Window* window) {
  auto icon = Host().images->Decode(Assets::ReadText("art/sd/icons/application.png").value_or(""), 1024);
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

DesktopHost::DesktopHost(const std::filesystem::path& dataFolder, bool debugConsole)
    : device_(debugConsole),
      graphics_(SdlGraphics::Surface::Window, Screen::Width(), Screen::Height()),
      speakers_(OpenAlAudio::OpenSpeakers()),
      keyring_(std::filesystem::absolute(dataFolder)) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_EnableScreenSaver();
  Host() = {.clock = &clock_, .device = &device_, .assets = &assets_, .graphics = &graphics_, .keyring = &keyring_};
  Host().audio = speakers_ ? static_cast<Audio*>(speakers_.get()) : &silence_;
  Screen::Resize(graphics_.Extent().width, graphics_.Extent().height);
  runtime_ = std::make_unique<Runtime>(dataFolder, std::random_device()());
  runtime_->Frame(0);
  ShowWindow();
}

void DesktopHost::ShowWindow() {
  SetIcon(graphics_.window());
  SDL_SetWindowMinimumSize(graphics_.window(), 640, 360);
  SDL_ShowWindow(graphics_.window());
  Draw();
  lastFrame_ = nextFrame_ = clock_.SinceLaunch();
}

void DesktopHost::Run() {
  while (!Application::QuitRequested()) {
    // The time-out lets a signal be noticed, which does not end the wait by itself.
    if (runtime_->InBackground()) SDL_WaitEventTimeout(nullptr, 250);
    BridgeGap();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (runtime_->InBackground()) continue;
    RunFrame();
    Draw();
    // The loading screen leaves ample time to unpack all pictures before they are seen.
    Assets::Preload();
    SleepUntilNextFrame();
  }
  runtime_->Quit();
}

void DesktopHost::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Application::Quit();
  if (event.type == SDL_RENDER_DEVICE_RESET) Atlas::Clear();
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::Back();
  // The flag is asked for, since the events themselves include a "hidden" when the window first appears.
  if (event.type == SDL_WINDOWEVENT) SetMinimised((SDL_GetWindowFlags(graphics_.window()) & SDL_WINDOW_MINIMIZED) != 0);
  if (!runtime_->InBackground()) touchScreen_.Handle(event, graphics_.window());
}

void DesktopHost::SetMinimised(bool minimised) {
  if (minimised == runtime_->InBackground()) return;
  touchScreen_.Reset();
  if (speakers_) speakers_->SetSuspended(minimised);
  runtime_->SetInBackground(minimised);
  lastFrame_ = nextFrame_ = clock_.SinceLaunch();
}

void DesktopHost::BridgeGap() {
  const double gap = clock_.SinceLaunch() - lastFrame_;
  if (runtime_->InBackground() || gap <= kLongestGap) return;
  // The game must see the pause at the time of its last frame, or it would credit nothing for the absence.
  clock_.SetLag(gap);
  SetMinimised(true);
  clock_.SetLag(0);
  SetMinimised(false);
}

void DesktopHost::RunFrame() {
  const double now = clock_.SinceLaunch();
  Screen::Resize(graphics_.Extent().width, graphics_.Extent().height);
  keyring_.Pump();
  runtime_->Frame(std::min(now - std::exchange(lastFrame_, now), kLongestFrame));
}

void DesktopHost::Draw() {
  graphics_.Draw(Painter::PaintFrame());
  graphics_.Present();
}

void DesktopHost::SleepUntilNextFrame() {
  const double now = clock_.SinceLaunch();
  nextFrame_ = std::max(nextFrame_ + 1.0 / std::max(device_.TargetFrameRate(), 1), now);
  std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
}

}  // namespace ludrel
