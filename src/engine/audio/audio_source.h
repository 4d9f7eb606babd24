#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ludrel {

/// A looping sound of a node's own, which can be muted without being stopped. It ends with its node.
class AudioSource : public Component {
 public:
  /// The name of a looping sound; empty for none.
  std::string clip;

  void Play() { Set(true, muted_); }
  void Stop() { Set(false, muted_); }
  bool IsPlaying() const { return playing_; }
  void SetMute(bool muted) { Set(playing_, muted); }
  bool Muted() const { return muted_; }

 private:
  void OnDestroy() override { Stop(); }
  void Set(bool playing, bool muted);

  bool playing_ = false, muted_ = false;
};

}  // namespace ludrel
