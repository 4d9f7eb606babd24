#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace ludrel {

class Painter;

/// A component that draws. A node has at most one, drawn before the node's children and only while enabled.
class Graphic : public Component {
 public:
  ~Graphic() override;

  Color color;

  /// Draws in the node's own space, where `rect` is its rectangle.
  virtual void Draw(Painter& painter, const Rect& rect) = 0;
  /// What its drawing stays within, so that it can be skipped when that is out of sight; nothing if it may go anywhere.
  virtual std::optional<Rect> Reach(const Rect& /*rect*/) const { return std::nullopt; }
  /// Whether it paints every pixel of its rectangle opaquely, so that nothing beneath shows through.
  virtual bool Opaque() const { return false; }

 protected:
  void OnAttach() override;
};

}  // namespace ludrel
