#pragma once

#include <cstdint>

namespace ludrel {

/// The frame clock. Scaled time stands still at time scale 0, while frames go on.
class Time {
 public:
  /// The length of this frame in scaled seconds.
  static float Delta() { return delta_; }
  static float UnscaledDelta() { return unscaledDelta_; }
  /// The scaled seconds of all frames so far.
  static double SinceStart() { return scaled_; }
  static double UnscaledSinceStart() { return unscaled_; }
  /// Real seconds since the launch, time in the background included.
  static double Realtime();
  static uint64_t FrameCount() { return frame_; }

  static float Scale() { return scale_; }
  /// Takes effect with the next frame.
  static void SetScale(float scale) { scale_ = scale; }

 private:
  friend class Application;
  static void BeginFrame(double seconds);

  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double scaled_ = 0, unscaled_ = 0;
  static inline uint64_t frame_ = 0;
};

}  // namespace ludrel
