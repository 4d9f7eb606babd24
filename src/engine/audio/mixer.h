#pragma once

#include <string_view>

namespace ludrel {

/// Plays the sounds listed in "assets/sound/sounds.txt" by name. Each belongs to a bus, and those of the playlist also
/// follow its volume. Fades run on unscaled time. A looping sound plays at most once at a time. An unknown name is
/// logged as missing.
class Mixer {
 public:
  static void Play(std::string_view sound, float pitch = 1);
  /// These act on every playing instance of the sound.
  static void Stop(std::string_view sound);
  static void FadeOut(std::string_view sound, float seconds);
  /// Instances that are fading out do not count.
  static int PlayingCount(std::string_view sound);
  static void StopAll();

  static float BusVolume(std::string_view bus);
  static void SetBusVolume(std::string_view bus, float volume);
  /// Some sound of the playlist is playing or fading out.
  static bool PlaylistPlaying();
  static float PlaylistVolume();
  static void FadePlaylist(float volume, float seconds);

 private:
  friend class Application;
  static void Advance(float seconds);
};

}  // namespace ludrel
