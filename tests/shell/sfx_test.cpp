/*
 * Checks which sounds a cue starts or stops, on which bus and at what pitch, with no real files or
 * speakers. A cue goes from SFX to the Mixer and on to the audio of the Host, whose place the
 * fixture takes. Tests then read either the pitch that reached the fixture or the Mixer's own
 * counts and volumes. The Mixer reads its list of sounds once, so the fixture has to supply that
 * list before the game starts.
 */
#include "shell/sfx.h"

#include "core/player_data.h"
#include "engine/audio/mixer.h"
#include "platform/asset_files.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "support/game.h"

namespace ludrel {
namespace {

/// Stands in for the sound files and the speakers.
class SoundCues : public ::testing::Test, public AssetFiles, public Audio {
 protected:
  SoundCues() {
    // The mixer reads its list of sounds once, on first use.
    Host().assets = this;
    Host().audio = this;
    // Played for its side effect: it makes the Mixer read the list while this object still answers
    // for the files. StopAll then drops the voice it started.
    Mixer::Play("OpenGift");
    Mixer::StopAll();
    game.StartHere();
    // Takes the audio over a second time, so that cues come here whatever StartHere left in place,
    // and keeps that other one for the destructor.
    speakers_ = std::exchange(Host().audio, this);
  }
  // Voices are stopped while this object is still the audio. The game member is destroyed after
  // this body, and so finds its own audio back.
  ~SoundCues() override {
    Mixer::StopAll();
    Host().audio = speakers_;
  }

  // Whatever path is asked for, the answer is this list. OpenGift belongs to the Music bus here,
  // which is why muting the music silences it.
  std::optional<std::string> Read(std::string_view) const override {
    return "mus_AfterMarket_Start Music 1\nmus_FarmToMarket Music 1\nOpenGift Music 1\n"
           "sfx_TapButton SFX 1\nsfx_PlantPlus1 SFX 1\n";
  }
  bool Mount(std::string_view, std::string_view) override { return false; }
  ClipId Load(std::string) override { return 0; }
  VoiceId Play(ClipId, float, float pitch, bool) override {
    lastPitch = pitch;
    return ++voices_;
  }
  void SetGain(VoiceId, float) override {}
  // A voice does not end by itself, so the playing counts depend on the cues alone and not on
  // time.
  bool IsPlaying(VoiceId) const override { return true; }
  void Stop(VoiceId) override {}

  Game game;
  float lastPitch = 0;

 private:
  Audio* speakers_;
  VoiceId voices_ = 0;
};

TEST_F(SoundCues, BuildingRisesInPitchAsTheRepeatsQuicken) {
  PlayerData::Instance()->MuteSFX = false;
  // From 0.1 s upwards the pitch stays at 1. Below that it climbs evenly to 1.35 at zero, so 0.05
  // s, halfway, gives 1.175.
  for (const auto& [interval, pitch] : {std::pair{2.f, 1.f}, {0.1f, 1.f}, {0.05f, 1.175f}, {0.f, 1.35f}}) {
    SFX::PlantPlus(interval);
    EXPECT_FLOAT_EQ(lastPitch, pitch) << interval;
  }
}

TEST_F(SoundCues, EachMuteSilencesItsOwnCuesAndItsOwnBus) {
  for (const bool muteMusic : {false, true}) {
    Mixer::StopAll();
    PlayerData::Instance()->MuteMusic = muteMusic;
    PlayerData::Instance()->MuteSFX = !muteMusic;
    // Changing the flags is not enough for the buses: this call carries them over to the Mixer's
    // volumes.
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

TEST_F(SoundCues, TheMarketsMusicTakesThePlaceOfTheFarms) {
  SFX::AfterMarket();
  SFX::ToMarket(true);
  EXPECT_EQ(Mixer::PlayingCount("mus_AfterMarket_Start"), 0);
  EXPECT_EQ(Mixer::PlayingCount("mus_FarmToMarket"), 1);
  SFX::ToMarket(false);
  EXPECT_EQ(Mixer::PlayingCount("mus_FarmToMarket"), 0);
}

}  // namespace
}  // namespace ludrel
