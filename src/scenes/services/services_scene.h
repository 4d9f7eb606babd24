#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class RateMeManager;

/// Adds the online services to the main scene: analytics senders, back end, ads, store, games service and
/// notifications. They must come after the catalogue in the tree, and before the game manager.
void BuildServices(Node& root);

/// Adds the rate dialog over the HUD. The caller wires `RateButtonAllert` and the button that opens it.
RateMeManager& BuildRateDialog(Node& parent);

}  // namespace ludrel
