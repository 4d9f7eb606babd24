/// The shop's settings page: the two mute switches, the social login, achievements, the progress reset and the credits.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class SettingsMenuManager : public Component {
 public:
  void Show();
  void UpdateFBButtonText();

  void SwitchMuteMusic();
  void SwitchMuteSFX();
  /// Logs out, or in.
  void LogOut();
  /// Asks whether to reset the progress.
  void Sync();
  void ShowCredits();
  void GooglePlay();

  /// The marks shown while muted.
  Ref<Node> MuteMusic, MuteSFX;
  Ref<Button> LogoutButton;
  Ref<Text> LogoutButtonText;

 private:
  void SwitchLogin();
};

}  // namespace ludrel
