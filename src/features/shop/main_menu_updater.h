/// Keeps the locks on the shop's slots in step with the purse while the shop is shown.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class MainMenuUpdater : public Component {
 public:
  static constexpr float waitUpdate = 1;

  void Start() override;

 private:
  Routine UpdateLocks();
};

}  // namespace ludrel
