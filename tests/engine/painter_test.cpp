/*
 * Checks what the painter leaves out of a frame and that pictures unpacked ahead match those
 * unpacked on demand. A surface and an image codec are added to the engine's fixture, and the
 * drawing is judged by the number of indices in the painted frame.
 */
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/picture.h"
#include "engine/engine_fixture.h"
#include "engine/render/painter.h"
#include "host/system/stb_codec.h"
#include "support/no_surface.h"

namespace ludrel {
namespace {

class Painting : public EngineTest {
 protected:
  Painting() {
    // Has to follow the base constructor, which assigns Host() as a whole and would wipe these
    // two.
    Host().graphics = &surface;
    Host().images = &codec;
  }
  ~Painting() override { Atlas::Clear(); }

  static Image& Fill(Node& parent, Vec2 size) {
    Image& fill = parent.AddChild("Fill").Sized(size).Add<Image>(Sprite::Solid());
    fill.preserveAspect = false;
    return fill;
  }
  // A rectangle is two triangles, so six indices.
  static size_t Rectangles() { return Painter::PaintFrame().indices.size() / 6; }

  NoSurface surface;
  StbCodec codec;
};

TEST_F(Painting, WhatAnOpaqueFillOfTheWholeScreenHidesIsNotDrawn) {
  const std::vector<std::pair<std::string, std::function<void(Image&)>>> covers = {
      {"opaque", [](Image&) {}},
      {"translucent", [](Image& cover) { cover.color.a = 0.99f; }},
      {"fading", [](Image& cover) { cover.node().SetAlpha(0.99f); }},
      {"short of an edge", [](Image& cover) { cover.node().Sized(1000, 4000); }},
      {"turned", [](Image& cover) { cover.node().SetRotation(10); }},
      {"light", [](Image& cover) { cover.additive = true; }},
      {"of its own shape", [](Image& cover) { cover.preserveAspect = true; }},
      {"filling up", [](Image& cover) { cover.fillAmount = 0.99f; }},
      {"a picture", [](Image& cover) { cover.sprite = Sprite::FromBitmap(Bitmap(1, 1)); }},
  };
  for (const auto& [kind, make] : covers) {
    Node& layer = root.AddChild(kind);
    Fill(layer, {200, 200});
    // The cover lies between a fill of 200 and one of 100. An opaque cover hides the first and
    // leaves 2 rectangles; each other kind lets something show through or past it, so all 3 stay.
    make(Fill(layer, {4000, 4000}));
    Fill(layer, {100, 100});
    EXPECT_EQ(Rectangles(), kind == "opaque" ? 2u : 3u) << kind;
    Destroy(layer);
    Frames(1);
  }
}

TEST_F(Painting, PicturesAskedForAreUnpackedAheadAsTheyWouldBeWhenFirstDrawn) {
  const Sprite coin = Sprite::Load("icons/coin");
  const Rendition& unpacked = coin.picture()->Current();
  EXPECT_TRUE(unpacked.pixels.rgba.empty());
  // Preload returns true while work is left. The short sleep gives other threads time, and the
  // limit turns a hang into a failure.
  for (int frame = 0; Assets::Preload(); ++frame) {
    ASSERT_LT(frame, 10'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Rendition drawn{.path = unpacked.path};
  EXPECT_EQ(unpacked.pixels.rgba, drawn.Pixels().rgba);
  EXPECT_EQ(unpacked.pixels.width, 128);
}

}  // namespace
}  // namespace ludrel
