/*
 * Gives the message popup its font and its contents.
 */
#include "shell/popups/common_message_icon_popup.h"

#include "engine/engine.h"
#include "shell/tf.h"

namespace ludrel {

void CommonMessageIconPopup::OnCreate() { TF::ApplyFont({headerText, descriptionText, buttonText}); }

void CommonMessageIconPopup::InitFieldsPopup(const std::string& titleStr, const std::string& descriptionStr,
                                             const std::string& buttonTitleStr, Sprite iconSprite) {
  // Parts that a popup lacks are skipped. An empty text still replaces the old one, unlike an
  // empty picture.
  if (headerText) headerText->SetText(titleStr);
  if (descriptionText) descriptionText->SetText(descriptionStr);
  if (buttonText) buttonText->SetText(buttonTitleStr);
  if (iconImage && iconSprite) iconImage->sprite = iconSprite;
}

}  // namespace ludrel
