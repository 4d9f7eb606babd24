#pragma once

#include <map>

#include "platform/preferences.h"

namespace ludrel {

class Files;

/// Preferences kept as one JSON object in the data folder. A damaged file counts as empty.
class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(Files& files);

  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string_view value) override;

 private:
  Files& files_;
  std::map<std::string, std::string> values_;
};

}  // namespace ludrel
