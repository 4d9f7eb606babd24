#pragma once

#include <string>

#include "engine/ui/text.h"

namespace ludrel {

/// The timer on a plot's booster, for controls that want to show, hide or fill it.
class IncomeX2UI : public Component {
 public:
  Ref<Text> timeCounterText;
  Ref<Node> rootObject;

  void SwitchX2Panel(bool isOn) { rootObject->SetActive(isOn); }
  void SetTimerCounter(const std::string& counter) { timeCounterText->SetText(counter); }
};

}  // namespace ludrel
