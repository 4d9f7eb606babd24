#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ludrel {

/// Protected storage for secrets. No call blocks, and they take effect in order. Any of them may make the system ask
/// the player to unlock it.
class Keyring {
 public:
  using Found = std::function<void(const std::optional<std::string>& secret)>;

  virtual ~Keyring() = default;
  /// Answers at once or in a later frame; with nothing also when the storage cannot be reached.
  virtual void Read(const std::string& name, Found found) = 0;
  virtual void Write(const std::string& name, const std::string& secret) = 0;
  virtual void Remove(const std::string& name) = 0;
};

}  // namespace ludrel
