#pragma once

#include <string>

namespace ludrel {

/// The speakers: they play clips, each playing being a voice of its own.
class Audio {
 public:
  using ClipId = int;
  using VoiceId = unsigned;

  virtual ~Audio() = default;

  virtual ClipId Load(std::string oggFile) = 0;
  virtual VoiceId Play(ClipId clip, float gain, float pitch, bool loop) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  /// Every voice is stopped once, also one that has ended by itself.
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace ludrel
