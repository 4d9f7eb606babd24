#pragma once

#include "host/headless/headless_host.h"
#include "host/system/command_line.h"

namespace ludrel {

/// Reads --data, --seed, --size, --now and --debug.
HeadlessOptions ReadHeadlessOptions(const CommandLine& line);

}  // namespace ludrel
