/// Small effects that keep the scenery moving by themselves, and know nothing of the game.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

/// Puts out the lit windows at and below its node.
class WindowsDecorController : public Component {
 public:
  void OnCreate() override;

  std::vector<Ref<Image>> windows;
};

/// Slides its node down, and back to the top each time it has gone the length of its pattern.
class BackgroundControll : public Component {
 public:
  /// Lengths are in the world units of a screen of the design's shape, so that the pattern fits on any other.
  static constexpr float kPixelsPerUnit = 72;

  void Start() override;

  float backgroundSpeed = 2;
  float backgroundSizeY = 16;
  /// In its parent, which moves when the window changes shape.
  Vec2 startBackPos;
  float newBgPosY = 0;
  bool isWaterStart = false;

 private:
  Routine Flow();
};

/// Scrolls a picture within its rectangle.
class TextureUVScroll : public Component {
 public:
  void Update() override;

  Ref<Image> targetRenderer;
  Vec2 direction;
  float speed = 1;
};

/// Turns its node about the node's own axes.
class SelfRotation : public Component {
 public:
  void Update() override;

  /// Degrees a second about x, y and z.
  std::array<float, 3> speedRotation{0, 1, 0};
};

}  // namespace ludrel
