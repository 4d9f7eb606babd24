#pragma once

#include "support/game.h"

namespace ludrel {

/// Logs in to the social network through the friends button, which leaves the game in the friends mode.
inline void LogInToFriends(Game& game) {
  game.Tap("FacebookButton");
  game.Tap("Popup.Main");
  game.Tap("Sheet.Confirm", 1.5);
}

}  // namespace ludrel
