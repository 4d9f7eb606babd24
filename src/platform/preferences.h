#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludrel {

/// A small key-value store that outlives the process and a progress reset. A change is stored at once.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace ludrel
