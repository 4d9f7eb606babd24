#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "shell/popups/info_type.h"

namespace ludrel {

/// Fills the information popup for a subject, and remembers which subjects this run of the game has shown.
class InfoManager : public Component, public Singleton<InfoManager> {
 public:
  Ref<Text> HeaderText;
  Ref<Text> DescriptionText;
  Ref<Text> ButtonText;
  Ref<Image> IconImage;
  Sprite EcoSprite;
  Sprite HarvestSprite;
  Sprite DrawSprite;
  Sprite Coal2Sprite;
  Sprite BoosterSprite;
  Sprite X2Sprite;
  std::vector<InfoType> infoWasShowed;

  void OnCreate() override;

  void SetFieldsPopup(InfoType type);
  /// Records `type` as shown. False when it had been already.
  bool MarkShown(InfoType type);
};

}  // namespace ludrel
