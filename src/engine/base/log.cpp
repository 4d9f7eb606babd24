/*
 * Hands log lines to the device and drops them while there is none.
 */
#include "engine/base/log.h"

#include <set>
#include <string>

#include "platform/device.h"
#include "platform/platform.h"

namespace ludrel {

void LogLine(std::string_view line) {
  if (Host().device) Host().device->WriteLog(line);
}

void LogMissing(std::string_view kind, std::string_view name) {
  static std::set<std::string> reported;
  // The whole line is the key, so the same name can be reported under two kinds.
  const auto [line, isNew] = reported.insert(fmt::format("Missing {}: {}", kind, name));
  if (isNew) LogLine(*line);
}

}  // namespace ludrel
