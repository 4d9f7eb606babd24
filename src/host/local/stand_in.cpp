/*
 * Holds promised answers in a queue, each stamped with the frame it was promised in, and gives
 * them from `Pump` in promise order once that frame is over. It also keeps state as JSON objects
 * in files, where unreadable content is logged and becomes an empty object.
 */
#include "host/local/stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "host/local/sheet.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace ludrel {

void StandIn::Pump() {
  while (!promises_.empty() && promises_.front().frame < Time::FrameCount()) {
    // Taken off the queue before it runs, since an answer may itself promise another. That one
    // carries the current frame, so the loop leaves it for later.
    const std::function<void()> answer = std::move(promises_.front().answer);
    promises_.pop_front();
    Guarded(answer);
  }
}

bool StandIn::Working() const { return !failing_ && platform_.device->InternetReachable(); }

void StandIn::Later(std::function<void()> answer) { promises_.push_back({Time::FrameCount(), std::move(answer)}); }

void StandIn::WhenScreenIsFree(std::function<void()> openSheet) {
  // While a sheet is open this queues itself again, and so looks once per pumped frame.
  Later([this, openSheet = std::move(openSheet)] { Sheet::Instance() ? WhenScreenIsFree(openSheet) : openSheet(); });
}

nlohmann::json StandIn::ReadObject(const std::string& file) const {
  if (const std::optional<std::string> text = platform_.files->Read(file)) {
    nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
    if (object.is_object()) return object;
    Log("Error: {} is malformed and was skipped", file);
  }
  return nlohmann::json::object();
}

bool StandIn::WriteObject(const std::string& file, const nlohmann::json& object) const {
  if (platform_.files->Replace(file, object.dump(2) + "\n")) return true;
  Log("Error: cannot write {}: {}", file, platform_.files->LastError());
  return false;
}

}  // namespace ludrel
