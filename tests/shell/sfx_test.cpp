#include "shell/sfx.h"

#include "core/player_data.h"
#include "engine/audio/mixer.h"
#include "support/game.h"

namespace ludrel {
namespace {

TEST(SoundCues, EachMuteSilencesItsOwnCuesAndItsOwnBus) {
  Game game;
  game.StartHere();
  for (const bool muteMusic : {false, true}) {
    Mixer::StopAll();
    PlayerData::Instance()->MuteMusic = muteMusic;
    PlayerData::Instance()->MuteSFX = !muteMusic;
    SFX::SoundSettingsUpdate();
    EXPECT_EQ(Mixer::BusVolume("Music"), muteMusic ? 0 : 1);
    EXPECT_EQ(Mixer::PlaylistVolume(), muteMusic ? 0 : 0.5);
    EXPECT_EQ(Mixer::BusVolume("SFX"), muteMusic ? 1 : 0);

    SFX::AfterMarket();
    SFX::OpenGift();
    SFX::TapButton();
    SFX::TapButton();
    EXPECT_EQ(Mixer::PlayingCount("mus_AfterMarket_Start"), muteMusic ? 0 : 1);
    EXPECT_EQ(Mixer::PlayingCount("OpenGift"), muteMusic ? 0 : 1);
    EXPECT_EQ(Mixer::PlayingCount("sfx_TapButton"), muteMusic ? 1 : 0) << "a repeat restarts the sound";
  }
}

TEST(SoundCues, TheMarketsMusicTakesThePlaceOfTheFarms) {
  Game game;
  game.StartHere();
  SFX::AfterMarket();
  SFX::ToMarket(true);
  EXPECT_EQ(Mixer::PlayingCount("mus_AfterMarket_Start"), 0);
  EXPECT_EQ(Mixer::PlayingCount("mus_FarmToMarket"), 1);
  SFX::ToMarket(false);
  EXPECT_EQ(Mixer::PlayingCount("mus_FarmToMarket"), 0);
}

}  // namespace
}  // namespace ludrel
