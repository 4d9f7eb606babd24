/*
 * Counts the enabled loops of each sound: the first one in starts it, and the last one out fades
 * it.
 */
#include "engine/audio/sound_loop.h"

#include <map>

#include "engine/audio/mixer.h"

namespace ludrel {
namespace {

std::map<std::string, int> listeners;

}  // namespace

void SoundLoop::OnEnable() {
  if (++listeners[sound_] == 1) Mixer::Play(sound_);
}

void SoundLoop::OnDisable() {
  if (--listeners[sound_] == 0) Mixer::FadeOut(sound_, 0.3f);
}

}  // namespace ludrel
