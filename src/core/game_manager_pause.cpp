// Leaving the game and coming back: the background, videos, platform screens and quitting.
#include <algorithm>
#include <optional>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ad_manager.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"

namespace ludrel {
namespace {

// Resume closes whichever popup is open unless its type is listed here.
constexpr PopupType kOpenAcrossResume[] = {PopupType::PostHarvest,       PopupType::GiftPopup,
                                           PopupType::PayDayExtendPopup, PopupType::FirstTime,
                                           PopupType::PuzzleManager,     PopupType::PlaneBonusPopup};

struct Mutes {
  bool sfxSavedState;
  bool musicSavedState;
};

/// What to go back to, while a video has silenced the game.
std::optional<Mutes> mutes_before_video;

// Writes to the given player only, which may be a copy made for saving. ApplyMutes is the one that
// also makes the change heard.
void SetMutes(PlayerData& player, Mutes mutes) {
  player.MuteSFX = mutes.sfxSavedState;
  player.MuteMusic = mutes.musicSavedState;
}

void ApplyMutes(Mutes mutes) {
  SetMutes(*PlayerData::Instance(), mutes);
  GameManager::UpdateSoundSettings();
  SFX::SoundSettingsUpdate();
}

void LetScreenSleep() { Host().device->SetSleepTimeout(GameManager::InitialSleepTimeout); }

// The current timeout is read before it is replaced, because LetScreenSleep puts that value back.
void KeepScreenAwake() {
  Device& device = *Host().device;
  GameManager::InitialSleepTimeout = device.SleepTimeout();
  device.SetSleepTimeout(Device::kNeverSleep);
}

}  // namespace

// Writes the state of the plots into the given player. Until initialisation is over the registry
// may be incomplete, and recording it then would overwrite the saved plots.
void GameManager::Stamp(PlayerData& player) {
  if (!Instance() || Instance()->InitInProcess) return;
  std::vector<IncomeMakerRecord> records;
  for (const IncomeMaker* plot : Plots()) records.push_back(*plot);
  player.SetIncomeMakers(std::move(records));
  // While paused, LastTime must stay at the moment of leaving; a save made in the background would
  // otherwise shorten the absence.
  if (!player.Paused) player.LastTime = DateTime::UtcNow();
}

// Works on the copy so that passing mutes do not end up in the save: a video's mute is replaced by
// the remembered settings, and the loading mute is lifted whatever those say.
void GameManager::PrepareForSave(PlayerData& copy) {
  Stamp(copy);
  if (mutes_before_video) SetMutes(copy, *mutes_before_video);
  if (muteOnLoading) copy.MuteSFX = false;
}

// Exclusive modes ignore leaving and returning alike, so a harvest is neither saved nor advanced
// halfway through. During initialisation only the screen timeout is handled on leaving.
void GameManager::OnPause(bool paused) {
  if (ModeIsExclusive()) return;
  if (paused) {
    LetScreenSleep();
    if (!InitInProcess) Suspend();
    return;
  }
  // Without a pause on record, `LastTime` is old and the time since then was played, not spent away.
  if (!justStarted && !InitInProcess && PlayerData::Instance()->Paused) Resume();
  KeepScreenAwake();
  if (Mode == FarmMode::Collect) MainMenuManager::Instance()->ShowMainMenuButton();
}

void GameManager::Suspend() {
  PlayerData& player = *PlayerData::Instance();
  // Raised before Stamp, which then leaves LastTime alone; that is why the time is set by hand on
  // the next line.
  player.Paused = true;
  player.LastTime = DateTime::UtcNow();
  player.SessionEarnings = 0;
  Stamp(player);
  PlayerData::Save();
  // Lets the next return go through Resume even if no time has been skipped since the start.
  justStarted = false;
  MainMenuManager::Instance()->HideMainMenu();
}

void GameManager::Resume() {
  // Comes first because it sets the absence length and the income that the greeting below depends
  // on.
  SkipLastTime(false);
  const Ref<FarmPopup> popup = PopupManager::ActivePopup();
  if (Mode != FarmMode::AddFriendFarmers && popup && std::ranges::count(kOpenAcrossResume, popup->PopupType) == 0) {
    PopupManager::Instance()->ClosePopup();
  }
  if (Mode == FarmMode::Collect && !AdManager::AdIsProcessed && lastAbsenceTime >= FarmSettings::PopupPauseTime) {
    StartInitPopupSelector();
  }
}

// If the game was already paused, Suspend has restored the screen timeout and cleared the
// session's earnings, so that part is left out.
void GameManager::OnQuit() {
  PlayerData& player = *PlayerData::Instance();
  player.FirstLaunch = forceFirstLaunch;
  if (!player.Paused) {
    LetScreenSleep();
    player.SessionEarnings = 0;
  }
  PlayerData::Save();
}

void GameManager::PauseGame() {
  const PlayerData& player = *PlayerData::Instance();
  // Only the first call remembers the settings. A second one before UnpauseGame would find both
  // mutes on and would take them for the player's own choice.
  if (!mutes_before_video) mutes_before_video = Mutes{player.MuteSFX, player.MuteMusic};
  Time::SetScale(0);
  ApplyMutes({true, true});
}

void GameManager::UnpauseGame() {
  Time::SetScale(1);
  // Empties the store as it reads it, so a further call only sets the time scale and cannot bring
  // back old settings.
  if (const std::optional<Mutes> mutes = std::exchange(mutes_before_video, std::nullopt)) ApplyMutes(*mutes);
}

// Does its work once and then returns at once. During a video the change goes into the remembered
// settings, since the live ones must stay muted until UnpauseGame restores them.
void GameManager::EndLoadingMute() {
  if (!std::exchange(muteOnLoading, false)) return;
  (mutes_before_video ? mutes_before_video->sfxSavedState : PlayerData::Instance()->MuteSFX) = false;
  UpdateSoundSettings();  // The plants started under the loader's mute.
  SFX::SoundSettingsUpdate();
}

void GameManager::SetFarmModeToGoogleActivity() { SetMode(FarmMode::GoogleActivity); }

// Goes back only if the mode is still GoogleActivity. If something else has set another mode in
// the meantime, that one is kept and the clash is logged.
void GameManager::RestoreFarmModeFromGoogleActivity(FarmMode previousMode) {
  if (Mode == FarmMode::GoogleActivity) return SetMode(previousMode);
  Log("PlayServices can't restore old FarmMode! Something rewrites it from {} to {}",
      ToString(FarmMode::GoogleActivity), ToString(Mode));
}

}  // namespace ludrel
