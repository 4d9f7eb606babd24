/*
 * Flattens the visible tree into a list from back to front, once for drawing and once for touches.
 * `Gather` starts at the root with the whole screen as clip, and `Visit` passes transform, clip,
 * opacity and order down from parent to child. A node that is skipped takes its whole subtree with
 * it.
 */
#include "engine/scene/placements.h"

#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace ludrel {
namespace {

constexpr float kInvisibleAlpha = 0.003f;
constexpr float kInvisibleArea = 1e-6f;

}  // namespace

bool Placement::Hits(Vec2 pixel) const {
  // An empty rectangle would also divide by zero below.
  if (rect.Empty() || !clip.Contains(pixel)) return false;
  const Vec2 offset = toPixels.Inverse() * pixel - rect.Center();
  // Scaled so that an edge lies at 1. A finger at 0.5 and 0.6 hits the ellipse (0.61) but misses
  // the diamond (1.1).
  const float x = std::abs(offset.x) * 2 / rect.Size().x, y = std::abs(offset.y) * 2 / rect.Size().y;
  switch (hitShape) {
    case HitShape::Box:
      return x <= 1 && y <= 1;
    case HitShape::Ellipse:
      return x * x + y * y <= 1;
    case HitShape::Diamond:
      return x + y <= 1;
    case HitShape::None:
      break;
  }
  return false;
}

template <bool kDrawing>
void Placements::Visit(Node& node, const Placement& parent, std::vector<Placement>& out) {
  const float alpha = parent.alpha * node.alpha_;
  // Opacities multiply: 0.05 inside 0.05 gives 0.0025 and is dropped.
  if (alpha < kInvisibleAlpha || (node.canvas_ && !node.canvas_->Enabled())) return;
  if (!kDrawing && !node.touchable_) return;

  // Must precede the geometry below, which the arranger may change.
  node.Arrange();
  Affine toPixels = parent.toPixels * node.TransformIn(parent.rect);
  // Also ensures that `Hits` can invert the transform.
  if (std::abs(toPixels.Determinant()) < kInvisibleArea) return;
  const Rect rect = node.RectIn(parent.rect);
  if (kDrawing && node.pressScale_ != 1) {
    const float scale = node.pressScale_;
    // The offset keeps the centre still: at scale 0.9, a centre at 50 goes to 45 + 5.
    toPixels = toPixels * Affine{{scale, 0}, {0, scale}, rect.Center() * (1 - scale)};
  }
  const int order = node.canvas_ && node.canvas_->overrideSorting ? node.canvas_->sortingOrder : parent.order;
  Placement here{&node, node.graphic_, node.hitShape_, toPixels, rect, parent.clip, alpha, order};
  if (kDrawing ? node.graphic_ && node.graphic_->Enabled() : node.hitShape_ != HitShape::None) out.push_back(here);

  // Narrowed after the node itself was added, so it cuts only descendants. A turned node clips to
  // its upright bounds.
  if (node.clips_) here.clip = here.clip.Intersect(here.Bounds());
  for (const auto& child : node.children_) {
    if (child->active_) Visit<kDrawing>(*child, here, out);
  }
}

template <bool kDrawing>
void Placements::Gather(std::vector<Placement>& out) {
  out.clear();
  Node& root = World::Root();
  const Rect screen{{}, {Screen::Width(), Screen::Height()}};
  Visit<kDrawing>(root, {nullptr, nullptr, HitShape::None, Screen::CanvasToPixels(), root.ParentRect(), screen, 1, 0},
                  out);
  // Stable, so nodes of equal order keep their tree order, children over parents.
  std::ranges::stable_sort(out, {}, &Placement::order);
}

void Placements::OfGraphics(std::vector<Placement>& out) { Gather<true>(out); }

void Placements::OfHitAreas(std::vector<Placement>& out) { Gather<false>(out); }

}  // namespace ludrel
