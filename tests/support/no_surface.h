#pragma once

#include "platform/graphics.h"

namespace ludrel {

/// A surface that draws nothing, for painting frames without a graphics driver.
class NoSurface : public Graphics {
 public:
  TextureId CreateTexture(int, int) override { return ++textures_; }
  void Upload(TextureId, int, int, const Bitmap&) override {}
  void DestroyTexture(TextureId) override {}
  void Draw(const DrawList&) override {}

 private:
  TextureId textures_ = 0;
};

}  // namespace ludrel
