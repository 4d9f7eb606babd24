/// Restarts the game from the loading screen with a fresh player state. It outlives the scenes that it replaces.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class SceneLoader : public Component, public Singleton<SceneLoader> {
 public:
  /// True from the start of a progress reset until the new game has finished starting.
  static inline bool resetInProgress = false;

  /// Returns at once; the restart waits until the player is logged out of the social network.
  void RestartGame();

  void OnCreate() override;

 private:
  Routine Restart();
};

}  // namespace ludrel
