/// A parsed text with its shared objects: one marked "$id" may be stood for by any number of {"$ref": ...}.
#pragma once

#include <map>
#include <string_view>

#include "core/save/json_value.h"

namespace ludrel {

class JsonDocument {
 public:
  /// Throws `JsonError`.
  explicit JsonDocument(std::string_view text);
  JsonDocument(const JsonDocument&) = delete;

  const JsonValue& root() const { return root_; }

  /// What `value` stands for. Throws `JsonError` for a dangling reference, and once references have blown the text up
  /// beyond any honest size, which is also how a circle of them ends.
  const JsonValue& Resolve(const JsonValue& value);

 private:
  void IndexIds(const JsonValue& value);

  JsonValue root_;
  std::map<std::string_view, const JsonValue*> by_id_;
  size_t allowance_;
};

}  // namespace ludrel
