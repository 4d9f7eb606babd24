/*
 * Plays Ogg Vorbis clips through OpenAL, either on the default device or on a loopback device
 * whose mix is fetched with `Render`. `Load` starts decoding on another thread and returns at
 * once; the first `Play` of a clip waits for that and fills the clip's buffer, which later plays
 * share. Each voice is an OpenAL source that lives until `Stop`.
 */
#include "host/system/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "host/system/quiet_stderr.h"

namespace ludrel {

std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenSpeakers() {
  const QuietStderr quiet;
  return Open(alcOpenDevice(nullptr), nullptr);
}

// The stereo float format asked for here is what `Render` relies on when it counts two floats to a
// frame.
std::unique_ptr<OpenAlAudio> OpenAlAudio::OpenRecorder() {
  // Without the limiter, so that a recording shows a mix that is too loud.
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                                    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
  const QuietStderr quiet;
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

// Takes over the device and closes it if no context can be made. The context becomes the current
// one, which the `al` calls in the other methods act on.
std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context));
}

OpenAlAudio::~OpenAlAudio() {
  // Buffers go while their context is still current. The context must then stop being current
  // before it is destroyed, and the device can close only after that.
  for (const Clip& clip : clips_) alDeleteBuffers(1, &clip.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Makes no OpenAL calls, so it can run on a thread of its own. A file that cannot be decoded
// leaves the values empty.
OpenAlAudio::Samples OpenAlAudio::Unpack(const std::string& oggFile) {
  Samples samples;
  short* values = nullptr;
  const int frames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(oggFile.data()), static_cast<int>(oggFile.size()),
                               &samples.channels, &samples.rate, &values);
  // A frame holds one value per channel: 1000 stereo frames are 2000 values.
  if (frames > 0) samples.values.assign(values, values + static_cast<ptrdiff_t>(frames) * samples.channels);
  // The decoder allocates the values with `malloc` and leaves them to the caller.
  std::free(values);
  return samples;
}

Audio::ClipId OpenAlAudio::Load(std::string oggFile) {
  // The id is the index in `clips_`, starting at 0, so clips must never be removed or reordered.
  clips_.push_back({std::async(std::launch::async, Unpack, std::move(oggFile))});
  return static_cast<ClipId>(clips_.size()) - 1;
}

unsigned OpenAlAudio::BufferOf(ClipId id) {
  Clip& clip = clips_.at(id);
  // Taking the result leaves `unpacking` invalid, so the buffer is filled only once. OpenAL wants
  // the size in bytes: 2000 values are 4000.
  if (clip.unpacking.valid()) {
    const Samples samples = clip.unpacking.get();
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(short)), samples.rate);
  }
  return clip.buffer;
}

Audio::VoiceId OpenAlAudio::Play(ClipId clip, float gain, float pitch, bool loop) {
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // Sends the clip's channels straight to the matching outputs, without placing them in space.
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  alSourcePlay(source);
  // The caller has to pass every voice to `Stop`, even one that has played out, since the source
  // is deleted only there.
  return source;
}

void OpenAlAudio::SetGain(VoiceId voice, float gain) { alSourcef(voice, AL_GAIN, gain); }

bool OpenAlAudio::IsPlaying(VoiceId voice) const {
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenAlAudio::Stop(VoiceId voice) {
  alSourceStop(voice);
  alDeleteSources(1, &voice);
}

// Pauses the device as a whole, so voices go on from where they were and none needs to be tracked.
void OpenAlAudio::SetSuspended(bool suspended) { (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_); }

// Appends to what `samples` already holds: 480 frames add 960 floats, left and right in turn. It
// needs the loopback device of `OpenRecorder`.
void OpenAlAudio::Render(int frames, std::vector<float>& samples) {
  const size_t start = samples.size();
  samples.resize(start + 2 * static_cast<size_t>(frames));
  alcRenderSamplesSOFT(device_, samples.data() + start, frames);
}

}  // namespace ludrel
