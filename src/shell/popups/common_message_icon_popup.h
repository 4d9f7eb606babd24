#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

/// Fills the general message popup with a title, a text, a button caption and a picture.
class CommonMessageIconPopup : public Component {
 public:
  Ref<Text> headerText;
  Ref<Text> descriptionText;
  Ref<Text> buttonText;
  Ref<Image> iconImage;

  void OnCreate() override;

  /// An empty `iconSprite` keeps the previous picture.
  void InitFieldsPopup(const std::string& titleStr, const std::string& descriptionStr,
                       const std::string& buttonTitleStr, Sprite iconSprite);
};

}  // namespace ludrel
