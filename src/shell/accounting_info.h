/// Sits on a counter of the HUD and takes the presses on it, which do nothing.
#pragma once

#include "engine/input/pointer_handler.h"

namespace ludrel {

class AccountingInfo : public PointerHandler {
 public:
  Signal<> OnClick;
  Ref<Text> infoTextField;
  bool isClicked = false;

  bool Pressable() const override { return false; }
};

}  // namespace ludrel
