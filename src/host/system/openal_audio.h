#pragma once

#include <AL/alc.h>

#include <future>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace ludrel {

/// Sound mixed by OpenAL. Clips are unpacked in the background, so that no frame waits for a piece of music.
class OpenAlAudio : public Audio {
 public:
  static constexpr int kSampleRate = 44100;

  /// Null when the machine has no sound device.
  static std::unique_ptr<OpenAlAudio> OpenSpeakers();
  /// Mixes only as far as `Render` asks.
  static std::unique_ptr<OpenAlAudio> OpenRecorder();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;
  ~OpenAlAudio() override;

  ClipId Load(std::string oggFile) override;
  VoiceId Play(ClipId clip, float gain, float pitch, bool loop) override;
  void SetGain(VoiceId voice, float gain) override;
  bool IsPlaying(VoiceId voice) const override;
  void Stop(VoiceId voice) override;

  /// Holds every voice where it is, and the mixing with them.
  void SetSuspended(bool suspended);
  /// Appends so many frames of a recorder's mix, left and right in turn.
  void Render(int frames, std::vector<float>& samples);

 private:
  struct Samples {
    int channels = 0, rate = 0;
    std::vector<short> values;
  };
  struct Clip {
    std::future<Samples> unpacking;
    unsigned buffer = 0;
  };

  OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  static std::unique_ptr<OpenAlAudio> Open(ALCdevice* device, const ALCint* attributes);
  static Samples Unpack(const std::string& oggFile);
  unsigned BufferOf(ClipId id);

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Clip> clips_;
};

}  // namespace ludrel
