/*
 * Keeps a node's pointer to its one drawing component, set on attaching and cleared on
 * destruction.
 */
#include "engine/ui/graphic.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace ludrel {

Graphic::~Graphic() {
  // A second graphic that was refused must not clear the first one's entry.
  if (node().graphic_ == this) node().graphic_ = nullptr;
}

void Graphic::OnAttach() {
  if (node().graphic_) throw std::logic_error("\"" + node().Name() + "\" draws something already");
  node().graphic_ = this;
}

}  // namespace ludrel
