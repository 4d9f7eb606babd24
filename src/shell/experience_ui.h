/// The views of the experience bar, which the HUD fills.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class ExperienceUI : public Component {
 public:
  Ref<ludrel::Animator> Animator, NewLevel;
  Ref<Image> Filler;
  Ref<Text> Title, Level;

  void OnCreate() override;
};

}  // namespace ludrel
