#pragma once

#include <cstdint>
#include <vector>

#include "platform/image_codec.h"

namespace ludrel {

using TextureId = int;

/// A corner of a triangle, in pixels from the top left. Its colour, like every texture, is premultiplied by alpha.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// One frame's triangles, in batches that share a texture and a clipping rectangle.
struct DrawList {
  struct Batch {
    TextureId texture;
    PixelRect clip;
    int firstVertex, firstIndex;
    int vertexCount, indexCount;
  };

  std::vector<Vertex> vertices;
  /// Counted from the first vertex of their batch.
  std::vector<int> indices;
  std::vector<Batch> batches;
};

/// The surface that frames are drawn on.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual TextureId CreateTexture(int width, int height) = 0;
  virtual void Upload(TextureId texture, int x, int y, const Bitmap& pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  /// Clears the surface and draws the list.
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace ludrel
