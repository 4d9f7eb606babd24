/// The small motions that the panels on the farm share.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace ludrel {

/// Springs into sight from nothing.
inline void PopIn(Node& panel) {
  Tween::Kill(panel);
  Tween::On(panel.SetScale(0)).Scale(1.1f, 0.2f).Scale(1, 0.125f);
}

/// Swells for a moment, to answer a purchase.
inline void Pulse(Node& part) {
  Tween::Kill(part);
  Tween::On(part.SetScale(1)).Scale(1.15f, 0.1f).Scale(1, 0.1f);
}

}  // namespace ludrel
