#pragma once

#include "shell/popups/farm_popup.h"

namespace ludrel {

/// What the three popups that greet a returning player share: closing one leads on to the introduction of the
/// storage when that is due, and otherwise to the tutorial's bonus.
class WelcomeBackPopup : public FarmPopup {
 public:
  void OnClick() override;
  void OnCloseClick() override;
};

/// Shows what was earned during the absence, and offers to double it for a video.
class PrePausePopup : public WelcomeBackPopup {
 public:
  void OnClick() override;
};

/// Shows the earnings being doubled.
class PostPausePopup : public WelcomeBackPopup {};

/// Shows the income that waits on the plots.
class PausePopup : public WelcomeBackPopup {};

}  // namespace ludrel
