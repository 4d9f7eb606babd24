#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace ludrel {

/// Keeps decoration in step with the views that the game sets, by running a function before each frame is drawn.
class Trim : public Component {
 public:
  explicit Trim(Action follow) : follow_(std::move(follow)) {}

 private:
  void Advance() override { follow_(); }

  Action follow_;
};

}  // namespace ludrel
