#pragma once

#include "engine/base/geometry.h"

namespace ludrel {

/// The screen, and the camera that looks at the world through it. The design size always fits on it whole; a screen of
/// another shape shows more of the canvas along one axis.
class Screen {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};
  static constexpr float kWorldHeight = 10;
  /// Pictures come in their finer quality on a screen whose longer side has more pixels than this.
  static constexpr int kFineArtAbove = 1460;

  static int Width() { return width_; }
  static int Height() { return height_; }
  /// For the host.
  static void Resize(int width, int height);

  /// Screen pixels per design pixel.
  static float PixelScale() { return std::min(width_ / kDesignSize.x, height_ / kDesignSize.y); }
  /// The whole screen in design pixels.
  static Vec2 CanvasSize() { return Vec2(width_, height_) / PixelScale(); }
  /// The pixels that no notch covers, from the bottom left.
  static Rect SafeArea();

  /// From design pixels about the centre to screen pixels from the top left.
  static Affine CanvasToPixels() { return {{PixelScale(), 0}, {0, PixelScale()}, Vec2(width_, height_) / 2}; }
  static Vec2 CanvasToWorld(Vec2 point) { return Vec2(point.x, -point.y) * (kWorldHeight / CanvasSize().y); }
  static Vec2 WorldToCanvas(Vec2 point) { return Vec2(point.x, -point.y) * (CanvasSize().y / kWorldHeight); }
  static Vec2 PixelsToWorld(Vec2 pixel) { return CanvasToWorld(CanvasToPixels().Inverse() * pixel); }
  static Vec2 WorldToPixels(Vec2 point) { return CanvasToPixels() * WorldToCanvas(point); }

 private:
  static inline int width_ = 1280, height_ = 720;
};

}  // namespace ludrel
