#pragma once

#include "engine/scene/component.h"
#include "shell/popups/farm_popup.h"

namespace ludrel {

/// Explains the storage, tells how large it is, and leads to the shop's storage tab.
class LudrelStoragePopup : public FarmPopup, public Singleton<LudrelStoragePopup> {
 public:
  Ref<Text> description;
  Ref<Text> statsLabel;
  Ref<Button> storeButton;
  Ref<Node> buttonLocker;

  void OnCreate() override;
  void OnEnable() override;
  void OnClick() override;
  void OnCloseClick() override;
};

}  // namespace ludrel
