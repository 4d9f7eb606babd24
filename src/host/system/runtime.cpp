/*
 * Joins the parts every host shares into the global platform, starts the services and scenes on
 * top of it, and passes frames, pauses and quitting on to the application.
 */
#include "host/system/runtime.h"

#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "host/local/local_services.h"
#include "platform/platform.h"
#include "scenes/scenes.h"

namespace ludrel {

Runtime::Runtime(const std::filesystem::path& dataFolder, uint64_t seed) : files_(dataFolder) {
  Platform& platform = Host();
  platform.files = &files_;
  platform.preferences = &preferences_;
  platform.images = &images_;
  platform.fonts = &fonts_;
  // The platform's pointers are filled in before the services are built from it, and the scenes
  // are registered before one is loaded by name.
  Random::Seed(seed);
  services_ = std::make_unique<LocalServices>(platform);
  RegisterScenes();
  Scenes::Load("StartScene", LoadMode::Single);
}

// Takes down in reverse: the application stops while services and platform still stand, and the
// reset also drops what the host installed.
Runtime::~Runtime() {
  Application::Shutdown();
  services_.reset();
  Host() = {};
}

void Runtime::Frame(double seconds) {
  Application::Frame(seconds, [this] { services_->Pump(); });
}

void Runtime::SetInBackground(bool inBackground) {
  inBackground_ = inBackground;
  // Under a sheet the game is paused already, and stays so until the sheet closes.
  if (!services_->OpenSheet()) Application::SetPaused(inBackground);
}

void Runtime::Quit() { Application::NotifyQuit(); }

}  // namespace ludrel
