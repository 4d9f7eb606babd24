#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "platform/startup_error.h"

namespace ludrel {

void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs "Missing <kind>: <name>", once for each name.
void LogMissing(std::string_view kind, std::string_view name);

/// Runs one callback of the game. If it throws, that is logged and the frame goes on.
template <class F>
void Guarded(F&& function) {
  try {
    function();
  } catch (const StartupError&) {
    throw;
  } catch (const std::exception& error) {
    Log("Exception: {}", error.what());
  }
}

}  // namespace ludrel
