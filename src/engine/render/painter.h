#pragma once

#include <span>

#include "engine/assets/sprite.h"
#include "engine/render/atlas.h"
#include "engine/scene/placements.h"

namespace ludrel {

/// Turns what graphics draw into one frame's draw list.
class Painter {
 public:
  /// A corner of a shape in the node's space, the point of the picture that lies there (as fractions), and its colour.
  struct Corner {
    Vec2 position, picture;
    Color color;
  };

  /// The draw list of everything visible; it stays valid until the next call.
  static const DrawList& PaintFrame();

  /// From the node's space to screen pixels.
  const Affine& ToPixels() const { return placement_->toPixels; }
  /// Screen pixels per design pixel of the node.
  float Magnification() const { return std::max(ToPixels().x.Length(), ToPixels().y.Length()); }

  /// Chooses the picture for what is drawn next, at a resolution that suits `scale` times its own size.
  void Use(const Sprite& sprite, float scale, bool additive = false);
  void Use(const AtlasSlot& slot, bool additive = false);

  /// Draws the part of the picture within `picture` (as fractions) over `rect`.
  void Quad(const Rect& rect, const Rect& picture, Color color);
  /// Draws triangles that share the first corner.
  void Fan(std::span<const Corner> corners);

 private:
  bool Shows(const std::optional<Rect>& area) const;
  Vertex MakeVertex(const Corner& corner) const;
  /// Adds the triangles of a fan whose `count` vertices are about to be appended.
  void BeginFan(int count);

  DrawList list_;
  std::vector<Placement> placements_;
  const Placement* placement_ = nullptr;
  PixelRect clip_;
  AtlasSlot slot_;
  bool additive_ = false;
};

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

}  // namespace ludrel
