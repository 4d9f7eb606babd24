/*
 * Places a node's active children in two passes over the same cells. The first arranges each child
 * and records the largest width and height of each column and row; the second sets positions built
 * from those lengths. A child is arranged before it is measured, so nested layouts settle from the
 * inside out.
 */
#include "engine/ui/layout.h"

#include <numeric>

namespace ludrel {

Layout::~Layout() {
  // Another arranger may have taken the slot since, and must then keep it.
  if (node().arranger_ == this) node().arranger_ = nullptr;
}

void Layout::OnAttach() { node().arranger_ = this; }

void Layout::Arrange() {
  if (!Enabled()) return;
  Node& self = node();
  const auto forEachCell = [&](auto visit) {
    size_t index = 0;
    for (const auto& child : self.children_) {
      if (!child->active_) continue;
      // With three columns, the child with index 4 lands in column 1 of row 1.
      visit(*child, columns == kRow ? index : index % columns, columns == kRow ? 0 : index / columns);
      ++index;
    }
  };

  widths_.clear();
  heights_.clear();
  forEachCell([&](Node& child, size_t column, size_t row) {
    child.Arrange();
    // Cells come in reading order, so a new column or row is the next one to append.
    if (column == widths_.size()) widths_.push_back(0);
    if (row == heights_.size()) heights_.push_back(0);
    widths_[column] = std::max(widths_[column], child.size_.x);
    heights_[row] = std::max(heights_[row], child.size_.y);
  });
  const auto span = [](const std::vector<float>& lengths, float gap) {
    // The gaps are the starting sum: lengths 10, 20 and 30 with a gap of 5 give 70. Without the
    // check for empty, the unsigned size minus one would wrap round.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
  };
  const Vec2 content{span(widths_, spacing.x), span(heights_, spacing.y)};
  if (fitContent) self.size_ = content + padding * 2;

  const Rect own = self.RectIn(self.anchorMin_ == self.anchorMax_ ? Rect() : self.ParentRect());
  const Vec2 start = Rect{own.min + padding, own.max - padding}.At(alignment) - content * alignment;
  Vec2 corner = start;
  forEachCell([&](Node& child, size_t column, size_t row) {
    if (column == 0 && row > 0) corner = {start.x, corner.y + heights_[row - 1] + spacing.y};
    const Vec2 spare = Vec2(widths_[column], heights_[row]) - child.size_;
    child.anchored_ = false;
    // The position is that of the child's pivot, so the pivot's share of the size is added to the
    // corner.
    child.position_ = corner + spare * alignment + child.size_ * child.pivot_;
    corner.x += widths_[column] + spacing.x;
  });
}

}  // namespace ludrel
