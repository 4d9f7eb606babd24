/*
 * Tells the mixer only about changes in what is heard, so unmuting a playing source starts its
 * clip afresh.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace ludrel {

void AudioSource::Set(bool playing, bool muted) {
  const bool wasHeard = playing_ && !muted_;
  playing_ = playing && !clip.empty();
  muted_ = muted;
  const bool heard = playing_ && !muted_;
  if (heard && !wasHeard) Mixer::Play(clip);
  if (wasHeard && !heard) Mixer::Stop(clip);
}

}  // namespace ludrel
