/// The developer's tools on screen, which exist only when the game was started with the debug console.
#pragma once

#include "scenes/main_scene.h"

namespace ludrel {

/// The button on the HUD and the console that it opens.
void BuildDebugConsole(MainScene& scene);
/// The scene of animations, which the console opens over the farm.
void BuildAnimationScene(Node& root);

}  // namespace ludrel
