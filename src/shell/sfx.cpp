/*
 * Plays the game's sounds by name, letting each through only if the player has not muted its kind.
 * Music and Effect simply start a sound, while SoloEffect stops the same sound first. The settings
 * are read at every call, so PlayerData must exist before the first one. SoundSettingsUpdate
 * carries a change of settings to the mixer's volumes.
 */
#include "shell/sfx.h"

#include "core/player_data.h"
#include "engine/audio/mixer.h"

namespace ludrel {
namespace {

// These names are shared by the calls that start a track and those that stop it, which must agree.
constexpr const char* kMarketMusic = "mus_FarmToMarket";
constexpr const char* kRecycleMusic = "mus_FastFarm";

bool MusicOn() { return !PlayerData::Instance()->MuteMusic; }

bool EffectsOn() { return !PlayerData::Instance()->MuteSFX; }

void Music(const char* sound) {
  if (MusicOn()) Mixer::Play(sound);
}

void Effect(const char* sound) {
  if (EffectsOn()) Mixer::Play(sound);
}

/// Rapid repeats restart the sound instead of piling up.
void SoloEffect(const char* sound, float pitch = 1) {
  if (!EffectsOn()) return;
  Mixer::Stop(sound);
  Mixer::Play(sound, pitch);
}

}  // namespace

// Sounds sent through Music obey the music setting, so muting effects leaves this one and the gift
// sounds audible.
void SFX::DailyRewardsItemClick() { Music("bonus"); }
void SFX::OpenGift() { Music("OpenGift"); }
void SFX::SendGift() { Music("SendGift"); }
void SFX::AfterMarket() { Music(kFarmMusic); }

// With `play` false this only stops the market track; the farm music is started by AfterMarket.
void SFX::ToMarket(bool play) {
  if (!MusicOn()) return;
  Mixer::Stop(play ? kFarmMusic : kMarketMusic);
  if (play) Mixer::Play(kMarketMusic);
}

void SFX::FastFarm() {
  if (!MusicOn()) return;
  Mixer::FadeOut(kFarmMusic, 0.25f);
  Mixer::Play(kRecycleMusic);
}

// Fades the recycling track only, and does not bring back the farm music that FastFarm faded out.
void SFX::StopFastFarm() {
  if (MusicOn()) Mixer::FadeOut(kRecycleMusic, 1.25f);
}

void SFX::LvlUp() { Effect("LevelUP"); }
void SFX::PopUpOpen() { Effect("sfx_PopUpOpen"); }
void SFX::BuildIncome() { Effect("build_income"); }
void SFX::BoardCreak_1() { Effect("creak_1"); }
void SFX::BoardCreak_2() { Effect("creak_2"); }
void SFX::GetCash() { Effect("get_cash"); }
void SFX::PopUpGotBox() { Effect("Popup_GetDrawing"); }
void SFX::TutorComplete() { Effect("Tutor_complete"); }
void SFX::StartClouds() { Effect("Start_clouds"); }
void SFX::BackToGame() { Effect("sfx_BackToInGameSCR"); }
void SFX::FarmerSound() { Effect("Start_Father"); }
void SFX::QuestDone() { Effect("quest_done"); }
void SFX::DaugterSound() { Effect("Start_Girl"); }
void SFX::HornS() { Effect("horn_short"); }
void SFX::HornM() { Effect("horn_med"); }
void SFX::HornL() { Effect("horn_Long"); }
void SFX::PopUpMessage() { SoloEffect("sfx_PopUpMessageBlue"); }
void SFX::TapButton() { SoloEffect("sfx_TapButton"); }
void SFX::UpgradeCoins() { SoloEffect("sfx_upgradeBuyCoins"); }
void SFX::UpgradesDiamonds() { SoloEffect("sfx_UpgradeBuyDiamonds"); }
void SFX::UpgradesShares() { SoloEffect("sfx_upgradeBuyShares"); }
void SFX::Unbox() { SoloEffect("Get_Drawing"); }
void SFX::Unlock() { SoloEffect("Unlock"); }
void SFX::CatchCoin() { SoloEffect("sfx_CatchCoin"); }
void SFX::Collect(const std::string& /*type*/) { SoloEffect("sfx_getMoneyPlants"); }
void SFX::PlantPlus(float delta) { SoloEffect("sfx_PlantPlus1", delta >= 1 ? 1 : 1 + 0.35f * (1 - delta / 0.1f)); }
void SFX::RecyclePopUP() { PopUpOpen(); }

// The checks above apply only to sounds about to start, so the bus volumes are what silences those
// already playing.
void SFX::SoundSettingsUpdate() {
  Mixer::SetBusVolume("SFX", EffectsOn() ? 1 : 0);
  Mixer::FadePlaylist(MusicOn() ? 0.5f : 0, 0);
  Mixer::SetBusVolume("Music", MusicOn() ? 1 : 0);
}

}  // namespace ludrel
