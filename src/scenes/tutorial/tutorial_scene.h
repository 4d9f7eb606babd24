/// The tutorial's goal panel, its finger, and the popup with its coin gifts.
#pragma once

#include "scenes/main_scene.h"

namespace ludrel {

/// After the HUD and the farm, whose buttons it points at.
void BuildTutorial(MainScene& scene);
void BuildTutorialPopup(Node& panels);

}  // namespace ludrel
