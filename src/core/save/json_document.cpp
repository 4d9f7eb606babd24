/*
 * Parses a text, indexes the objects that carry an id, and follows references and content wrappers
 * from a value to the one it stands for. The index holds views and pointers into the tree, so the
 * tree must stay in place.
 */
#include "core/save/json_document.h"

namespace ludrel {
namespace {

constexpr size_t kBaseAllowance = 1 << 18;
constexpr size_t kAllowancePerByte = 4;

}  // namespace

JsonDocument::JsonDocument(std::string_view text)
    : root_(JsonValue::Parse(text)), allowance_(kBaseAllowance + kAllowancePerByte * text.size()) {
  IndexIds(root_);
}

void JsonDocument::IndexIds(const JsonValue& value) {
  if (const JsonValue* id = value.FindReserved("$id")) by_id_.emplace(id->text, &value);
  for (const JsonValue& item : value.items) IndexIds(item);
}

const JsonValue& JsonDocument::Resolve(const JsonValue& value) {
  for (const JsonValue* at = &value;;) {
    const JsonValue* reference = at->FindReserved("$ref");
    const size_t cost =
        1 + at->key.size() + at->text.size() + at->items.size() + (reference ? reference->text.size() : 0);
    if (cost > allowance_) throw JsonError("references repeat too much");
    // One allowance serves all calls on a document. A step costs at least 1, so a circle of
    // references runs out; a text of 100 bytes starts with 262144 + 400 = 262544.
    allowance_ -= cost;

    if (reference) {
      const auto target = by_id_.find(reference->text);
      if (target == by_id_.end()) throw JsonError("a reference to nothing");
      at = target->second;
    } else if (const JsonValue* content = at->FindReserved("$content")) {
      at = content;
    } else {
      return *at;
    }
  }
}

}  // namespace ludrel
