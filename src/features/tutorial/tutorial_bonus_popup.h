#pragma once

#include <string>

#include "data/rolling_number.h"
#include "shell/popups/farm_popup.h"

namespace ludrel {

/// Hands over the coins that come with a tutorial step. A tap anywhere takes them.
class TutorialBonusPopup : public FarmPopup {
 public:
  void Init(const PopupValues& values) override;
  void OnClick() override;
  void OnCloseClick() override { OnClick(); }

  Ref<Text> bonusValueText;
  Ref<Image> icon;

 private:
  std::string tutorEventStr;
  RollingNumber bonusValue;
  /// The popup lingers after the tap, and touches outside it still arrive.
  bool taken_ = false;
};

}  // namespace ludrel
