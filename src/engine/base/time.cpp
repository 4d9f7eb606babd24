/*
 * Advances the frame clock; the totals add up doubles, so the rounding of the float deltas does
 * not pile up.
 */
#include "engine/base/time.h"

#include "platform/clock.h"
#include "platform/platform.h"

namespace ludrel {

double Time::Realtime() { return Host().clock->SinceLaunch(); }

void Time::BeginFrame(double seconds) {
  ++frame_;
  unscaledDelta_ = static_cast<float>(seconds);
  delta_ = unscaledDelta_ * scale_;
  unscaled_ += seconds;
  scaled_ += seconds * scale_;
}

}  // namespace ludrel
