/// What goes with reading and writing the player state: a log line around each, and the repair of names that older
/// versions saved and this one does not know.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enum_names.h"
#include "engine/base/log.h"
#include "features/tutorial/tutor_event.h"
#include "services/notification_type.h"

namespace ludrel {

struct PlayerDataProcessor {
  static void OnBeforeDeserialize() { Log("OnBeforeDeserialize"); }
  static void OnAfterDeserialize() { Log("OnAfterDeserialize"); }
  static void OnBeforeSerialize() { Log("OnBeforeSerialize"); }
  static void OnAfterSerialize() { Log("OnAfterSerialize"); }

  /// Steps have been removed and reordered over time: the progress is every step up to the last one that is known.
  static std::vector<TutorEvent> RepairTutorialEvents(const std::vector<std::string>& saved) {
    std::optional<TutorEvent> last;
    for (const std::string& name : saved) {
      if (const auto step = TryParseEnum<TutorEvent>(name)) last = step;
    }
    std::vector<TutorEvent> steps = EnumValues<TutorEvent>();
    std::erase_if(steps, [&](TutorEvent step) { return step > last; });
    return steps;
  }

  static bool IsRetiredNotification(const std::string& name) { return !TryParseEnum<NotificationType>(name); }
};

}  // namespace ludrel
