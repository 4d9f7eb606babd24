#pragma once

#include <limits>
#include <map>

#include "platform/audio.h"
#include "platform/clock.h"

namespace ludrel {

/// Stands in where there are no speakers. A voice that does not loop counts as playing for a second.
class SilentAudio : public Audio {
 public:
  explicit SilentAudio(const Clock& clock) : clock_(clock) {}

  ClipId Load(std::string) override { return 0; }
  VoiceId Play(ClipId, float, float, bool loop) override {
    endTimes_[++lastVoice_] = loop ? std::numeric_limits<double>::infinity() : clock_.SinceLaunch() + 1;
    return lastVoice_;
  }
  void SetGain(VoiceId, float) override {}
  bool IsPlaying(VoiceId voice) const override { return clock_.SinceLaunch() < endTimes_.at(voice); }
  void Stop(VoiceId voice) override { endTimes_.erase(voice); }

 private:
  const Clock& clock_;
  std::map<VoiceId, double> endTimes_;
  VoiceId lastVoice_ = 0;
};

}  // namespace ludrel
