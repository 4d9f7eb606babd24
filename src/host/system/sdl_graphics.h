#pragma once

#include <map>

#include "platform/graphics.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace ludrel {

/// An SDL window and its renderer. At most one exists at a time.
class SdlGraphics : public Graphics {
 public:
  enum class Surface { Window, Offscreen };

  /// A window starts hidden. Throws `StartupError` when there is no display or nothing to draw with.
  SdlGraphics(Surface surface, int width, int height);
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;
  ~SdlGraphics() override;

  TextureId CreateTexture(int width, int height) override;
  void Upload(TextureId texture, int x, int y, const Bitmap& pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Draw(const DrawList& list) override;

  void Present();
  /// What has been drawn since the last `Present`.
  Bitmap ReadPixels();
  /// The whole surface, in pixels.
  PixelRect Extent() const;
  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<TextureId, SDL_Texture*> textures_;
  TextureId lastTexture_ = 0;
};

}  // namespace ludrel
