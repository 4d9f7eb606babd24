#pragma once

#include <map>

#include "platform/keyring.h"

namespace ludrel {

/// Keeps secrets for as long as the process runs.
class MemoryKeyring : public Keyring {
 public:
  void Read(const std::string& name, Found found) override {
    found(secrets_.contains(name) ? std::optional(secrets_.at(name)) : std::nullopt);
  }
  void Write(const std::string& name, const std::string& secret) override { secrets_[name] = secret; }
  void Remove(const std::string& name) override { secrets_.erase(name); }

 private:
  std::map<std::string, std::string> secrets_;
};

}  // namespace ludrel
