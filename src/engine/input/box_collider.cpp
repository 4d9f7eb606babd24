/*
 * Lists colliders as they attach and searches them in that order, so the earliest match wins. The
 * references are weak: destroyed colliders are skipped, then swept out at the next attach.
 */
#include "engine/input/box_collider.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace ludrel {
namespace {

std::vector<Ref<BoxCollider>> colliders;

}  // namespace

void BoxCollider::OnAttach() {
  std::erase(colliders, Ref<BoxCollider>());
  colliders.emplace_back(this);
}

BoxCollider* BoxCollider::PointCast(Vec2 world, std::string_view layer) {
  for (const auto& collider : colliders) {
    if (!collider || !collider->ActiveAndEnabled() || collider->node().Layer() != layer) continue;
    const Affine toCanvas = collider->node().ToCanvas();
    // A flattened node's inverse would send every point to one place, which could count as a hit.
    if (toCanvas.Determinant() == 0) continue;
    const Vec2 point = toCanvas.Inverse() * Screen::WorldToCanvas(world) - collider->node().LocalRect().Center();
    if (Rect{-collider->size / 2, collider->size / 2}.Contains(point)) return collider.get();
  }
  return nullptr;
}

}  // namespace ludrel
