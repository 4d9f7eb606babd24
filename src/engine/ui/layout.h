#pragma once

#include "engine/scene/node.h"

namespace ludrel {

/// Places its node's active children by their sizes, in a row, a column or a grid.
class Layout : public Component, private Arranger {
 public:
  /// Values of `columns` for a single row and a single column.
  static constexpr int kRow = 0, kColumn = 1;

  Layout(int columnCount, Vec2 gap) : columns(columnCount), spacing(gap) {}
  ~Layout() override;

  /// Children fill each row from the left before the next begins.
  int columns;
  Vec2 spacing;
  /// Kept free on both sides of each axis.
  Vec2 padding;
  /// Where the children sit in the node when they do not fill it, and each child across its row or column.
  Vec2 alignment = kCenter;
  /// Sizes the node to its children, as the content of a scroll view needs.
  bool fitContent = false;

 private:
  void OnAttach() override;
  void Arrange() override;

  /// Of each column and row; kept only to spare allocations.
  std::vector<float> widths_, heights_;
};

}  // namespace ludrel
