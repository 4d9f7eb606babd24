#pragma once

namespace ludrel {

/// How a change is spread over its time.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  /// Stays at the start, and jumps at the very end.
  Step,
};

/// The progress at time `t`, both running from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace ludrel
