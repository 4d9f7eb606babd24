/// What is saved of a quest that is done but unclaimed, or whose hold is running.
#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace ludrel {

struct QuestSave {
  std::string questId;
  DateTime startTime;
  bool isDone = false;
};

}  // namespace ludrel
