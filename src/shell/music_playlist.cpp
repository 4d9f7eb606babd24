#include "shell/music_playlist.h"

#include "core/game_manager.h"
#include "engine/audio/mixer.h"
#include "shell/sfx.h"

namespace ludrel {

Routine MusicPlaylist::FillSilences() {
  // Long enough for the closing clouds to start the music first.
  constexpr double kBreath = 2;
  while (GameManager::LoadInProgress) co_await NextFrame();
  while (true) {
    co_await Seconds(kBreath);
    if (!Mixer::PlaylistPlaying()) Mixer::Play(SFX::kFarmMusic);
  }
}

}  // namespace ludrel
