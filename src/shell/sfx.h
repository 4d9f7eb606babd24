/// The one place where the game asks for a sound. A cue does nothing at all, not even stop or fade, while the player
/// has muted its kind.
#pragma once

#include <string>

namespace ludrel {

class SFX {
 public:
  static constexpr const char* kFarmMusic = "mus_AfterMarket_Start";

  // Silenced by the music mute.
  static void DailyRewardsItemClick();
  static void OpenGift();
  static void SendGift();
  static void AfterMarket();
  static void ToMarket(bool play);
  static void FastFarm();
  static void StopFastFarm();

  // Silenced by the sound-effects mute.
  static void LvlUp();
  static void PopUpOpen();
  static void BuildIncome();
  static void BoardCreak_1();
  static void BoardCreak_2();
  static void GetCash();
  static void PopUpGotBox();
  static void PopUpMessage();
  static void TapButton();
  static void TutorComplete();
  static void StartClouds();
  static void BackToGame();
  static void UpgradeCoins();
  static void UpgradesDiamonds();
  static void UpgradesShares();
  static void Unbox();
  static void Unlock();
  /// `delta` is the interval at which a held finger repeats: the shorter, the higher the pitch. A single tap passes 1.
  static void PlantPlus(float delta);
  static void RecyclePopUP();
  static void Collect(const std::string& type);
  static void CatchCoin();
  static void FarmerSound();
  static void QuestDone();
  static void DaugterSound();
  static void HornS();
  static void HornM();
  static void HornL();

  /// Applies the player's two mute settings to the mixer.
  static void SoundSettingsUpdate();
};

}  // namespace ludrel
