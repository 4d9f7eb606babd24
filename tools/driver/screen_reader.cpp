/*
 * Reads from the live scene what a player could press, read and be pointed at. ReadTargets and
 * ReadFinger build a fresh HitMap on each call, so their answers hold for that moment only and
 * must be read again after a frame. ReadTexts goes through the drawn graphics instead.
 */
#include "driver/screen_reader.h"

#include "engine/input/hit_map.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/tutorial/tutorial_manager.h"

namespace ludrel {
namespace {

/// The point nearest to the middle of `rect` at which a press reaches the node, among a grid of them.
std::optional<Vec2> PointOn(const HitMap& map, const Node& node, const Rect& rect) {
  constexpr int kRings = 5;
  // Ring 0 is the middle, and ring 5 lies 0.48 of the size away from it, just inside the edge.
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; ++x) {
        const Vec2 point = rect.At(kCenter + Vec2(x, y) * (0.48f / kRings));
        // Only the border of the square is tried, as smaller rings have covered its inside.
        if (std::max(std::abs(x), std::abs(y)) == ring && map.TargetAt(point) == &node) return point;
      }
    }
  }
  return std::nullopt;
}

/// Whether it is an opaque backdrop, such as the loading screen's, that hides all behind it.
bool HidesScreen(const Placement& placement) {
  // Shrunk by a pixel, so that a backdrop short by a rounding error still counts.
  const Rect screen = Rect{{}, {Screen::Width(), Screen::Height()}}.Grown(-1);
  const auto* image = dynamic_cast<const Image*>(placement.graphic);
  return image && image->sprite && !image->additive && placement.alpha * image->color.a > 0.99f &&
         placement.Bounds().Intersect(placement.clip).Intersect(screen) == screen;
}

}  // namespace

std::vector<ScreenTarget> ReadTargets(std::string_view name) {
  const HitMap map;
  std::vector<ScreenTarget> targets;
  for (const Placement& area : map.Areas()) {
    if (!name.empty() && area.node->Name() != name) continue;
    const Rect rect = area.Bounds().Intersect(area.clip);
    if (rect.Empty() || std::ranges::none_of(HitMap::HandlersOf(*area.node), &PointerHandler::Pressable)) continue;
    // A node covered at all the points tried is left out, though part of it may show.
    if (const auto point = PointOn(map, *area.node, rect)) targets.push_back({area.node->Name(), rect, *point});
  }
  return targets;
}

std::vector<ScreenText> ReadTexts() {
  std::vector<Placement> placements;
  Placements::OfGraphics(placements);
  std::vector<ScreenText> texts;
  for (const Placement& placement : placements) {
    // Drops the texts gathered so far, as they lie behind the backdrop.
    if (HidesScreen(placement)) texts.clear();
    auto* text = dynamic_cast<Text*>(placement.graphic);
    if (!text || text->Content().empty() || text->color.a <= 0) continue;
    const Rect rect = placement.toPixels.Bounds(text->Extent()).Intersect(placement.clip);
    if (!rect.Empty()) texts.push_back({WithoutMarkup(text->Content()), rect, text->Lines().fits});
  }
  return texts;
}

std::optional<ScreenFinger> ReadFinger() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (!tutorial || !tutorial->FingerEnabled()) return std::nullopt;
  const Node& root = *tutorial->FingerRoot;
  if (!root.ActiveInHierarchy() || root.Alpha() == 0) return std::nullopt;
  const Vec2 point = root.ScreenRect().Center();
  const Node* target = HitMap().TargetAt(point);
  const bool pressable = target && std::ranges::any_of(HitMap::HandlersOf(*target), &PointerHandler::Pressable);
  // An empty name means that a finger shows but nothing under it can be pressed; no value means
  // that no finger shows.
  return ScreenFinger{point, pressable ? target->Name() : ""};
}

}  // namespace ludrel
