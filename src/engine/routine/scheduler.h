#pragma once

#include <cstddef>

#include "engine/routine/routine.h"

namespace ludrel {

/// Runs the routines. A stopped routine is only marked, and freed once none is running.
class Scheduler {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void StopAllOf(const Component& owner);
  /// Stops the routines whose owner's node is no longer active.
  static void StopInactive();

  static void ResumeTimed();
  static void ResumeAtEndOfFrame();
  static void FreeEnded();
  static size_t Count();
};

}  // namespace ludrel
