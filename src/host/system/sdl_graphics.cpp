/*
 * Opens an SDL window or an offscreen surface with an OpenGL renderer, and draws batches of
 * textured triangles on it. Textures live in a map under ids handed out here, which uploads,
 * batches and destruction refer to. A frame is drawn first and then either presented or read back.
 */
#include "host/system/sdl_graphics.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

#include "host/system/quiet_stderr.h"
#include "platform/startup_error.h"

namespace ludrel {
namespace {

// The message is built before SDL_Quit, which may clear SDL's error text. Quitting happens here
// because a constructor that throws never reaches its destructor.
[[noreturn]] void Fail(std::string_view what) {
  const std::string message = fmt::format("{} ({}).", what, SDL_GetError());
  SDL_Quit();
  throw StartupError(message);
}

}  // namespace

SdlGraphics::SdlGraphics(Surface surface, int width, int height) {
  const bool onScreen = surface == Surface::Window;
  // Lives until the constructor ends, so it also covers the creation of the window and the
  // renderer.
  const QuietStderr quiet;
  // Left to itself, SDL falls back to drawing into nothing when there is no display.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, onScreen ? "x11,wayland" : "offscreen",
                          onScreen ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // SDL turns batching off by default once a render driver is named, so it has to be asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads this when a texture is created, so it must be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  const Uint32 flags =
      SDL_WINDOW_OPENGL | (onScreen ? SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
  window_ = SDL_CreateWindow("Ludrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) Fail("Cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (onScreen ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) Fail("Cannot draw with OpenGL");
}

SdlGraphics::~SdlGraphics() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

TextureId SdlGraphics::CreateTexture(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  // Colours arrive already multiplied by alpha, so the source is added whole: half-transparent
  // white, stored as 128, over a grey of 100 gives 128 + 100 * (127 / 255), about 178. The
  // surface's own alpha stays as it was.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  SDL_SetTextureBlendMode(texture, premultiplied);
  // Ids start at 1 and are not reused after a texture is destroyed.
  textures_[++lastTexture_] = texture;
  return lastTexture_;
}

void SdlGraphics::Upload(TextureId texture, int x, int y, const Bitmap& pixels) {
  const SDL_Rect area{x, y, pixels.width, pixels.height};
  SDL_UpdateTexture(textures_.at(texture), &area, pixels.rgba.data(), pixels.width * 4);
}

void SdlGraphics::DestroyTexture(TextureId texture) {
  SDL_DestroyTexture(textures_.at(texture));
  textures_.erase(texture);
}

void SdlGraphics::Draw(const DrawList& list) {
  // The vertices are handed to SDL by a cast, without conversion, so both structs must keep the
  // same layout.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0x22, 0x30, 0x4f, 0xff);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Indices count from the batch's first vertex, which is why the vertex pointer is moved there:
    // with firstVertex 8, index 2 draws vertex 10.
    SDL_RenderGeometry(renderer_, textures_.at(batch.texture),
                       reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]), batch.vertexCount,
                       &list.indices[batch.firstIndex], batch.indexCount);
  }
}

void SdlGraphics::Present() { SDL_RenderPresent(renderer_); }

Bitmap SdlGraphics::ReadPixels() {
  Bitmap bitmap(Extent().width, Extent().height);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4);
  // Alpha is every fourth byte, from index 3; setting it to 255 makes the picture opaque whatever
  // the surface held.
  for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
  return bitmap;
}

PixelRect SdlGraphics::Extent() const {
  // Asks the renderer, not the window, because on a high-density display the window's size is in
  // larger units than pixels.
  PixelRect extent;
  SDL_GetRendererOutputSize(renderer_, &extent.width, &extent.height);
  return extent;
}

}  // namespace ludrel
