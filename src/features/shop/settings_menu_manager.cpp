/*
 * Answers the taps on the settings page. The mute switches flip a flag in the player's data and
 * apply it at once, while login, reset and credits play the tap sound and act after a short delay.
 * Show brings the marks and the login caption in line with the stored state, so it has to run when
 * the page opens.
 */
#include "features/shop/settings_menu_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "services/connection_util.h"
#include "services/social/facebook_util.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// `muted` refers to the flag in the player's data, so flipping it changes the setting itself. The
// tap sound is asked for before the flip, under the old setting, and both updates run after it,
// when the new value is in place.
void SwitchMute(bool& muted, Node& mark) {
  SFX::TapButton();
  muted = !muted;
  mark.SetActive(muted);
  SFX::SoundSettingsUpdate();
  GameManager::UpdateSoundSettings();
}

void AfterTap(Action action) {
  SFX::TapButton();
  GameManager::Instance()->InvokeWithDelay(std::move(action), GameManager::wait01Second);
}

}  // namespace

void SettingsMenuManager::Show() {
  node().SetActive(true);
  MuteMusic->SetActive(PlayerData::Instance()->MuteMusic);
  MuteSFX->SetActive(PlayerData::Instance()->MuteSFX);
  SFX::SoundSettingsUpdate();
  UpdateFBButtonText();
}

void SettingsMenuManager::UpdateFBButtonText() {
  LogoutButtonText->SetText(
      TF::Get(FacebookUtil::IsLogged() ? "store.settings.facebooklogout" : "store.settings.facebooklogin"));
}

void SettingsMenuManager::SwitchMuteMusic() { SwitchMute(PlayerData::Instance()->MuteMusic, *MuteMusic); }

void SettingsMenuManager::SwitchMuteSFX() { SwitchMute(PlayerData::Instance()->MuteSFX, *MuteSFX); }

void SettingsMenuManager::LogOut() {
  AfterTap({this, [this] { SwitchLogin(); }});
}

// The login state is read when the delayed action runs, not at the moment of the tap.
void SettingsMenuManager::SwitchLogin() {
  if (FacebookUtil::IsLogged()) {
    // The caption waits for the callback, while the notice is shown without waiting for it.
    FacebookUtil::Instance()->Logout({this, [this] { UpdateFBButtonText(); }});
    UIManager::Instance()->ShowBonusPopup(TF::Get("Facebook.LoggedOut.Text"));
  } else if (ConnectionUtil::ConnectedToInternet()) {
    const auto logged_in = [this] {
      UpdateFBButtonText();
      // Gifts are requested from this callback because they belong to the logged-in account.
      FacebookUtil::Instance()->GetGifts();
      UIManager::Instance()->UpdateGifts();
    };
    FacebookUtil::Instance()->Login({this, logged_in});
  } else {
    UIManager::Instance()->ShowBonusPopup(TF::Get("Facebook.LoginFailed.Text"), 180, -1);
  }
}

void SettingsMenuManager::Sync() {
  AfterTap([] { PopupManager::Instance()->ShowPopup(PopupType::ResetProgress, true, true); });
}

void SettingsMenuManager::ShowCredits() {
  AfterTap([] { PopupManager::Instance()->ShowPopup(PopupType::Credits, true, true); });
}

void SettingsMenuManager::GooglePlay() {
  SFX::TapButton();
  GameManager::Instance()->ClickPlayServices();
}

}  // namespace ludrel
