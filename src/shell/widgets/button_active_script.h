/// Switches the button of the drawings counter on and off.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class ButtonActiveScript : public Component {
 public:
  Ref<Node> ActiveButton;

  /// Only in Collect mode, and once the player has met drawings.
  void ButtonIsActive();
  void ButtonIsNotActive();
};

}  // namespace ludrel
