/*
 * Moves scenery each frame without input from the game. The background takes its place from the
 * clock, while the texture scroll and the rotation add a step to the present value, scaled by the
 * frame time. The window controller acts once, on creation, and then disables itself.
 */
#include "shell/world/decor_effects.h"

#include "engine/engine.h"

namespace ludrel {
namespace {

float WithinOneTurn(float offset) { return std::abs(offset) > 1 ? std::fmod(offset, 1.f) : offset; }

struct Quaternion {
  double w, x, y, z;

  /// About z, then x, then y, as a node turns.
  static Quaternion FromEuler(float aboutX, float aboutY, float aboutZ) {
    // Unit quaternions are built from half the angle.
    const double a = Radians(aboutX) / 2, b = Radians(aboutY) / 2, c = Radians(aboutZ) / 2;
    return Quaternion{std::cos(b), 0, std::sin(b), 0} * Quaternion{std::cos(a), std::sin(a), 0, 0} *
           Quaternion{std::cos(c), 0, 0, std::sin(c)};
  }

  Quaternion operator*(const Quaternion& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
  }

  void ApplyTo(Node& node) const {
    const auto degrees = [](double radians) { return static_cast<float>(radians * 180 / kPi); };
    // Rounding can push the sine slightly past 1, where asin would give NaN, hence the clamp.
    node.SetEuler(degrees(std::asin(std::clamp(2 * (w * x - y * z), -1.0, 1.0))),
                  degrees(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
                  degrees(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z))));
  }
};

}  // namespace

void WindowsDecorController::OnCreate() {
  // With no images found, a list that was already filled stays as it is.
  if (const std::vector<Image*> found = node().GetAllInChildren<Image>(); !found.empty()) {
    windows.assign(found.begin(), found.end());
    for (Image* window : found) window->node().SetActive(false);
  }
  SetEnabled(false);
}

void BackgroundControll::Start() {
  startBackPos = node().LocalPosition();
  isWaterStart = true;
  StartRoutine(Flow());
}

Routine BackgroundControll::Flow() {
  while (isWaterStart) {
    // At speed 2 and size 16 the pattern repeats every 8 seconds; after 9 seconds the offset is 2.
    // Working from the clock keeps frame errors from piling up.
    newBgPosY = static_cast<float>(std::fmod(Time::SinceStart() * backgroundSpeed, backgroundSizeY));
    node().At(startBackPos + Vec2(0, newBgPosY * kPixelsPerUnit));
    co_await EndOfFrame();
  }
}

void TextureUVScroll::Update() {
  const Vec2 offset = targetRenderer->textureOffset + direction * (speed * Time::Delta());
  targetRenderer->textureOffset = {WithinOneTurn(offset.x), WithinOneTurn(offset.y)};
}

void SelfRotation::Update() {
  const auto [x, y, z] = speedRotation;
  const float seconds = Time::Delta();
  // The frame's turn is multiplied on the right, which applies it about the node's own axes; on
  // the left it would turn about the parent's.
  const Quaternion turned = Quaternion::FromEuler(node().Euler(0), node().Euler(1), node().Euler(2));
  (turned * Quaternion::FromEuler(x * seconds, y * seconds, z * seconds)).ApplyTo(node());
}

}  // namespace ludrel
