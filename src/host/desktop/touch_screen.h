#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/base/geometry.h"

namespace ludrel {

/// Makes the game's one finger out of real touches and the left mouse button.
class TouchScreen {
 public:
  /// Takes the mouse and finger events, and ignores the rest.
  void Handle(const SDL_Event& event, SDL_Window* window);
  /// Forgets every finger, as when the window goes away under them.
  void Reset();

 private:
  void Press(SDL_FingerID finger, Vec2 pixel);
  void Move(SDL_FingerID finger, Vec2 pixel);
  void Release(SDL_FingerID finger, Vec2 pixel);

  std::map<SDL_FingerID, Vec2> down_;
  /// The one that the game follows.
  std::optional<SDL_FingerID> leading_;
};

}  // namespace ludrel
