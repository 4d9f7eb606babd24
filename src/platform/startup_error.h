#pragma once

#include <stdexcept>

namespace ludrel {

/// A problem that the game cannot start with. It passes through the engine to the host, which shows the message as one
/// line and exits without saving.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ludrel
