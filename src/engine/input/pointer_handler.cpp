/*
 * Attaching fills in a box hit shape only where none is set.
 */
#include "engine/input/pointer_handler.h"

#include "engine/scene/node.h"

namespace ludrel {

void PointerHandler::OnAttach() {
  if (node().hitShape_ == HitShape::None) node().SetHitShape(HitShape::Box);
}

}  // namespace ludrel
