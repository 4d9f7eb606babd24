/*
 * Takes a snapshot of the hit areas when constructed and answers from it, so later changes to the
 * scene need a new map.
 */
#include "engine/input/hit_map.h"

#include "engine/input/input.h"
#include "engine/input/pointer_handler.h"

namespace ludrel {

HitMap::HitMap() {
  const std::optional<int> modalOrder = Input::ModalOrder();
  if (modalOrder || Input::EventsEnabled()) Placements::OfHitAreas(areas_);
  // A modal order of 100 leaves the areas at 100 and above. They stay touchable even while events
  // are disabled.
  if (modalOrder) std::erase_if(areas_, [&](const Placement& area) { return area.order < *modalOrder; });
}

Node* HitMap::NodeAt(Vec2 pixel) const {
  // Searched from the back, as later areas lie on top of earlier ones.
  const auto hit =
      std::find_if(areas_.rbegin(), areas_.rend(), [&](const Placement& area) { return area.Hits(pixel); });
  return hit == areas_.rend() ? nullptr : hit->node;
}

Node* HitMap::TargetAt(Vec2 pixel) const {
  Node* node = NodeAt(pixel);
  while (node && HandlersOf(*node).empty()) node = node->Parent();
  return node;
}

std::vector<PointerHandler*> HitMap::HandlersOf(const Node& node) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : node.components_) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->ActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

}  // namespace ludrel
