/*
 * Keeps a list of playing voices and works out how loud each should be. `Play` adds a voice for a
 * listed sound; each `Advance` moves the fades, removes voices that are silent or finished, and
 * sends the changed gains to the platform. A voice's gain is the product of its sound's volume,
 * its bus, its own fade and, for playlist sounds, the playlist's fade. Voices are matched by the
 * address of their `Sound`, which stays put once the table is built.
 */
#include "engine/audio/mixer.h"

#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/lines.h"
#include "engine/base/log.h"
#include "platform/audio.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

/// More instances of one sound than this add only loudness.
constexpr int kMostInstances = 4;

/// A volume on its way to a target.
struct Fader {
  float value = 1, target = 1, perSecond = 0;

  void FadeTo(float volume, float seconds) {
    target = volume;
    if (seconds <= 0) value = volume;
    // The speed is fixed here from the distance left: going from 1 to 0 in 0.5 seconds gives 2 a
    // second.
    perSecond = seconds > 0 ? std::abs(volume - value) / seconds : 0;
  }
  // The clamp keeps the last step from overshooting, so a fade to 0 really arrives at 0, which
  // `Mixer::Advance` tests for.
  void Advance(float seconds) { value += std::clamp(target - value, -perSecond * seconds, perSecond * seconds); }
};

struct Sound {
  Audio::ClipId clip = 0;
  const float* bus = nullptr;
  float volume = 1;
  bool loops = false, inPlaylist = false;
};

struct Voice {
  const Sound* sound;
  Audio::VoiceId id = 0;
  Fader fader;
  // The gain last sent to the platform.
  float gain = 0;
};

// Each `Sound` points at its bus volume in here. Map entries do not move when others are added, so
// those pointers hold.
std::map<std::string, float, std::less<>> buses;
Fader playlist;
std::vector<Voice> voices;

// A bus that is not known yet is created at full volume.
float& Bus(std::string_view name) { return buses.try_emplace(std::string(name), 1.f).first->second; }

/// Each line gives a name, a bus and a volume, then any of "loop" and "playlist". The file is "sound/<name>.ogg".
const std::map<std::string, Sound, std::less<>>& Sounds() {
  static const auto sounds = [] {
    std::map<std::string, Sound, std::less<>> listed;
    const std::string list = Assets::ReadText("sound/sounds.txt").value_or("");
    for (const std::string_view line : ContentLines(list)) {
      std::istringstream fields{std::string(line)};
      std::string name, bus;
      Sound sound;
      if (!(fields >> name >> bus >> sound.volume)) continue;
      // Any word other than "loop" counts as the playlist flag.
      for (std::string flag; fields >> flag;) (flag == "loop" ? sound.loops : sound.inPlaylist) = true;
      auto file = Assets::ReadText("sound/" + name + ".ogg");
      // A sound without a file stays off the list, so `Find` later logs it as missing.
      if (!file) continue;
      sound.clip = Host().audio->Load(std::move(*file));
      sound.bus = &Bus(bus);
      listed[name] = sound;
    }
    return listed;
  }();
  return sounds;
}

const Sound* Find(std::string_view name) {
  const auto found = Sounds().find(name);
  if (found != Sounds().end()) return &found->second;
  LogMissing("sound", name);
  return nullptr;
}

float GainOf(const Voice& voice) {
  const Sound& sound = *voice.sound;
  return sound.volume * *sound.bus * voice.fader.value * (sound.inPlaylist ? playlist.value : 1);
}

void ApplyGains() {
  for (Voice& voice : voices) {
    const float gain = GainOf(voice);
    // Only changed gains are sent to the platform.
    if (std::exchange(voice.gain, gain) != gain) Host().audio->SetGain(voice.id, gain);
  }
}

template <class Predicate>
void StopThose(Predicate predicate) {
  // `std::erase_if` tests each voice once, so the platform is told to stop it just once.
  std::erase_if(voices, [&](const Voice& voice) {
    const bool stop = predicate(voice);
    if (stop) Host().audio->Stop(voice.id);
    return stop;
  });
}

}  // namespace

void Mixer::Play(std::string_view sound, float pitch) {
  Voice voice{Find(sound)};
  // The null test comes first, so an unknown sound is logged once and no voice without a sound is
  // ever stored. A loop that is fading out does not count, so it can start again beside its old
  // instance.
  if (!voice.sound || PlayingCount(sound) >= (voice.sound->loops ? 1 : kMostInstances)) return;
  voice.gain = GainOf(voice);
  voice.id = Host().audio->Play(voice.sound->clip, voice.gain, pitch, voice.sound->loops);
  voices.push_back(voice);
}

void Mixer::Stop(std::string_view sound) {
  // An unknown name gives null, which matches no voice.
  StopThose([found = Find(sound)](const Voice& voice) { return voice.sound == found; });
}

void Mixer::FadeOut(std::string_view sound, float seconds) {
  const Sound* found = Find(sound);
  for (Voice& voice : voices) {
    if (voice.sound == found) voice.fader.FadeTo(0, seconds);
  }
}

int Mixer::PlayingCount(std::string_view sound) {
  return static_cast<int>(std::ranges::count_if(
      voices, [found = Find(sound)](const Voice& voice) { return voice.sound == found && voice.fader.target > 0; }));
}

void Mixer::StopAll() {
  StopThose([](const Voice&) { return true; });
}

float Mixer::BusVolume(std::string_view bus) { return Bus(bus); }

void Mixer::SetBusVolume(std::string_view bus, float volume) {
  Bus(bus) = volume;
  ApplyGains();
}

bool Mixer::PlaylistPlaying() {
  // A playlist faded to 0 still counts, as its voices play on in silence; only a voice's own fade
  // removes it.
  return std::ranges::any_of(voices, [](const Voice& voice) { return voice.sound->inPlaylist; });
}

float Mixer::PlaylistVolume() { return playlist.value; }

void Mixer::FadePlaylist(float volume, float seconds) {
  playlist.FadeTo(volume, seconds);
  ApplyGains();
}

void Mixer::Advance(float seconds) {
  Sounds();  // The first frame sets the clips unpacking.
  playlist.Advance(seconds);
  for (Voice& voice : voices) voice.fader.Advance(seconds);
  // Runs after the fades have moved and before gains are sent, so voices that have just ended get
  // no further updates.
  StopThose([](const Voice& voice) { return voice.fader.value <= 0 || !Host().audio->IsPlaying(voice.id); });
  ApplyGains();
}

}  // namespace ludrel
