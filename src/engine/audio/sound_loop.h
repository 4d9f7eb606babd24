#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ludrel {

/// Keeps a looping sound going while its node is active. Loops of the same sound share one instance.
class SoundLoop : public Component {
 public:
  explicit SoundLoop(std::string sound) : sound_(std::move(sound)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string sound_;
};

}  // namespace ludrel
