/*
 * Keeps the screen's size and subtracts the device's margins from it.
 */
#include "engine/render/screen.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace ludrel {

void Screen::Resize(int width, int height) {
  // A side of 0 would make PixelScale 0, and CanvasSize divides by it.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

Rect Screen::SafeArea() {
  const ScreenMargins margins = Host().device->UnsafeMargins();
  return {{margins.left, margins.bottom}, {width_ - margins.right, height_ - margins.top}};
}

}  // namespace ludrel
