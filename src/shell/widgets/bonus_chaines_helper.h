/// The help panel that explains the bonus chains.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class BonusChainesHelper : public Component, public Singleton<BonusChainesHelper> {
 public:
  Ref<Animator> AnimatorController;
  bool IsVisible = false;

  void ShowHideBonusChainHelper();

  void OnCreate() override;
};

}  // namespace ludrel
