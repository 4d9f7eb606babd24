#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ludrel {

class BonusPopup;

/// Tells a player whose save was unreadable what became of it. It has a toast of its own, because it comes up together
/// with the popup that greets the player, whose title the usual toasts would cover.
class RecoveryNotice : public Component {
 public:
  Ref<BonusPopup> Toast;

  void Start() override;

 private:
  Routine ShowOnceInSight(std::string term);
};

}  // namespace ludrel
