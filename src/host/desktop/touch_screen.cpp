/*
 * Turns SDL's mouse and finger events into the single finger that Input follows, in screen pixels.
 * Press, Move and Release keep the last place of each held finger in down_, while leading_ names
 * the one whose moves are passed on. The first finger down leads until it is lifted or Reset is
 * called; the others are only remembered, so that one of them can take over.
 */
#include "host/desktop/touch_screen.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace ludrel {
namespace {

constexpr SDL_FingerID kMouse = -1;

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

/// A window's points are larger than its pixels on a dense screen.
Vec2 PixelOf(SDL_Window* window, int x, int y) {
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return Vec2(static_cast<float>(x) / width, static_cast<float>(y) / height) * ScreenSize();
}

}  // namespace

void TouchScreen::Handle(const SDL_Event& event, SDL_Window* window) {
  // SDL gives finger places as fractions of the window, so its size is not needed here.
  const auto touchPixel = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * ScreenSize(); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(kMouse, PixelOf(window, event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(kMouse, PixelOf(window, event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      Move(kMouse, PixelOf(window, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::Wheel(PixelOf(window, event.wheel.mouseX, event.wheel.mouseY),
                   event.wheel.preciseX - event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      // A laptop's touch pad reports fingers too, but moves the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Press(event.tfinger.fingerId, touchPixel());
      break;
    case SDL_FINGERMOTION:
      // No device check is needed: a finger that was not pressed is neither in down_ nor leading_,
      // so Move and Release ignore it.
      Move(event.tfinger.fingerId, touchPixel());
      break;
    case SDL_FINGERUP:
      Release(event.tfinger.fingerId, touchPixel());
      break;
    default:
      break;
  }
}

void TouchScreen::Reset() {
  down_.clear();
  leading_.reset();
  Input::FingerCancel();
}

void TouchScreen::Press(SDL_FingerID finger, Vec2 pixel) {
  down_[finger] = pixel;
  if (leading_) return;
  leading_ = finger;
  Input::FingerDown(pixel);
}

void TouchScreen::Move(SDL_FingerID finger, Vec2 pixel) {
  if (down_.contains(finger)) down_[finger] = pixel;
  if (leading_ == finger) Input::FingerMove(pixel);
}

void TouchScreen::Release(SDL_FingerID finger, Vec2 pixel) {
  down_.erase(finger);
  if (leading_ != finger) return;
  // Cleared before Press, which would otherwise only remember the next finger and send no
  // FingerDown.
  leading_.reset();
  Input::FingerUp(pixel);
  // The lowest id still held takes over, at its last known place.
  if (Input::MultiTouchEnabled() && !down_.empty()) Press(down_.begin()->first, down_.begin()->second);
}

}  // namespace ludrel
