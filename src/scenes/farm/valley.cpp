/*
 * Lays the moving scenery over the still picture of the valley. BuildValley stretches the backdrop
 * over the layer and puts the rest on a stage in design coordinates, where what is added later
 * lies over what came before. The helpers place a picture or a particle stream and hang a
 * component or looping animation on it, which then runs by itself. The beacons on pylons and buoy
 * carry dimmers, and their manager sits on the stage above them.
 */
#include "scenes/farm/valley.h"

#include "scenes/farm/backdrop.h"
#include "scenes/kit/kit.h"
#include "shell/world/decor_effects.h"
#include "shell/world/image_dimmer.h"

namespace ludrel {
namespace {

constexpr float kMirroredStrip = 200;

struct Piece {
  std::string_view sprite;
  Vec2 foot;
  float scale;
};

/// The trees that stand free, from the back. Those of the woods are part of the picture.
constexpr Piece kSwayingTrees[] = {
    {"world/tree", {318, 186}, 0.6f},         {"world/tree-autumn", {668, 188}, 0.6f},
    {"world/tree-blossom", {428, 196}, 0.7f}, {"world/pine", {786, 200}, 0.7f},
    {"world/tree", {1186, 244}, 0.75f},       {"world/tree", {1181, 334}, 0.97f},
    {"world/tree", {118, 456}, 0.75f},        {"world/pine", {842, 499}, 0.89f},
    {"world/tree", {1086, 512}, 0.8f},        {"world/tree-blossom", {812, 532}, 0.83f},
    {"world/tree", {826, 568}, 0.85f},
};

/// The cottages of the picture that are in sight on every screen.
constexpr Piece kCottages[] = {{"world/cottage-lights", {350, 206}, 0.9f}, {"world/cottage-lights", {400, 226}, 0.8f}};

/// The higher ones are for tall screens.
constexpr Piece kClouds[] = {
    {"world/cloud", {128, 98}, 0.5f},   {"world/cloud", {512, 100}, 0.5f},  {"world/cloud", {830, 100}, 0.58f},
    {"world/cloud", {1240, 92}, 0.62f}, {"world/cloud", {-180, 88}, 0.6f},  {"world/cloud", {300, -8}, 0.9f},
    {"world/cloud", {960, -14}, 0.8f},  {"world/cloud", {-60, -190}, 1.3f}, {"world/cloud", {700, -300}, 1.5f},
};

Node& Place(Node& parent, const Piece& piece) { return Art(parent, piece.sprite, piece.foot, piece.scale).node(); }

/// Keeps throwing one picture from within an area.
ParticleSystem& Stream(Node& parent, std::string_view sprite, Vec2 at, Vec2 area, float rate, float seconds) {
  // It starts by itself and never ends. About rate times seconds pictures are alive at once: the
  // chimney smoke, with 1.3 a second living 2.4 s, keeps about three puffs in the air.
  auto& stream = Group(parent, "Stream", at, area).Add<ParticleSystem>();
  stream.sprites = {Sprite::Load(sprite)};
  stream.loop = stream.playOnEnable = true;
  stream.rate = rate;
  stream.lifetime = seconds;
  return stream;
}

void AddBeacon(Node& parent, Vec2 at, float scale) { Art(parent, "world/beacon", at, scale).node().Add<ImageDimmer>(); }

void AddSky(Node& stage) {
  constexpr float kFrom = -340, kSpan = 1960, kSeconds = kSpan / 6, kFadeSeconds = 10;
  for (const Piece& piece : kClouds) {
    // Every cloud starts from the same point off the left edge, and its own x becomes a phase of
    // the loop. For x 128 that is (128 + 340) / 1960, about 0.24, which puts it at 128 when the
    // scene opens. A foot must lie between -340 and 1620 to give a phase from 0 to 1. At 6 pixels
    // a second the 10 s fades take 60 pixels at either end.
    Node& cloud = Place(stage, piece).At(kFrom, piece.foot.y);
    cloud.Add<Animator>()
        .State("Drift", kSeconds)
        .Track(cloud, Prop::X, {{0, 0}, {kSeconds, kSpan, Ease::Linear}})
        .Track(cloud, Prop::Alpha, {{0, 0}, {kFadeSeconds, 1}, {kSeconds - kFadeSeconds, 1}, {kSeconds, 0}})
        .Loop((piece.foot.x - kFrom) / kSpan);
  }
  Bob(Art(stage, "world/balloon", {926, 102}, 0.68f).node(), 7, 6);
}

void AddWaterfall(Node& stage) {
  constexpr float kPattern = 56, kSeconds = 0.8f;
  Node& sheet = Group(stage, "Waterfall", {1097, 176}, {36, 46}).Clip();
  auto& falls = Art(sheet, "world/falls", {0, -kPattern / 2}).node().Add<BackgroundControll>();
  // The component counts in units, not pixels. Moving one whole pattern in 0.8 s makes 56 / 0.8 =
  // 70 pixels a second.
  falls.backgroundSizeY = kPattern / BackgroundControll::kPixelsPerUnit;
  falls.backgroundSpeed = falls.backgroundSizeY / kSeconds;

  // The spray is a child of the stage, since the sheet would clip it; it rises just below the
  // sheet's lower edge at 176 + 23 = 199.
  ParticleSystem& spray = Stream(stage, "world/puff", {1096, 205}, {44, 6}, 6, 1);
  spray.speed = {6, 14};
  spray.direction = {20, 160};
  spray.size = {0.5, 0.8};
  spray.endSize = 1.5f;
  spray.fadeIn = 0.2f;
}

void AddRiver(Node& stage) {
  const std::pair<Vec2, float> reaches[] = {{{1046, 290}, 46}, {{838, 444}, 39}, {{748, 580}, 98}};
  for (const auto& [at, degrees] : reaches) {
    Image& water = Art(stage, "world/current", at);
    auto& scroll = water.node().SetRotation(degrees).Add<TextureUVScroll>();
    scroll.targetRenderer = water;
    // The flow runs along the picture's own width, so turning the node also turns the current.
    scroll.direction = {1, 0};
    scroll.speed = 0.2f;
  }
}

void AddSea(Node& stage) {
  // Given as opposite corners. Two stretches go below 720, the foot of the design, for tall
  // screens.
  const Rect stretches[] = {{{1110, 590}, {1500, 720}}, {{370, 712}, {860, 850}}, {{1070, 720}, {1280, 850}}};
  for (const Rect& water : stretches) {
    ParticleSystem& ripples = Stream(stage, "world/ripple", water.Center(), water.Size(), 1.2f, 3);
    ripples.speed = 5;
    ripples.direction = 180;
    ripples.fadeIn = ripples.fadeOut = 0.45f;
  }
  Bob(Sway(Art(stage, "world/boat", {1118, 632}, 0.85f).node(), 3, 3.4f), 2, 2.3f);
  // The beacon is a child of the buoy and so swings with it.
  AddBeacon(Sway(Art(stage, "world/buoy", {1062, 702}, 0.85f).node(), 7, 2.8f), {0, -20}, 0.9f);
  Art(stage, "world/beam", {1150, 471}, 0.8f).node().Add<SelfRotation>().speedRotation = {0, 50, 0};
  for (const Vec2 at : {Vec2(1196, 574), Vec2(1220, 564)}) Bob(Sway(Art(stage, "world/bird", at).node(), 10, 3), 6, 4);
}

void AddVillage(Node& stage) {
  constexpr Vec2 kChimney{-6, -40};
  Node& windows = Group(stage, "Windows");
  windows.Add<WindowsDecorController>();
  for (const Piece& cottage : kCottages) {
    Place(windows, cottage);
    // The chimney's offset shrinks with the cottage: at scale 0.9, {350, 206} gives {344.6, 170}.
    // The smoke goes on the stage, which leaves only the lit windows under the windows'
    // controller.
    ParticleSystem& smoke = Stream(stage, "world/puff", cottage.foot + kChimney * cottage.scale, {}, 1.3f, 2.4f);
    smoke.speed = 10;
    smoke.direction = {68, 82};
    smoke.size = 0.22;
    smoke.endSize = 2.6f;
    smoke.fadeOut = 0.6f;
  }
  for (const Vec2 pylonTop : {Vec2(306, 129), Vec2(466, 129), Vec2(712, 127)}) AddBeacon(stage, pylonTop, 0.7f);
}

}  // namespace

void BuildValley(Node& layer) {
  layer.AddChild("Backdrop").Stretch().Add<Backdrop>(Sprite::Load("world/valley"), kMirroredStrip);
  Node& stage = Stage(layer, "Scenery");
  stage.Add<ImageDimmerManager>();
  AddSky(stage);
  AddWaterfall(stage);
  AddRiver(stage);
  AddTraffic(stage);
  // The trees follow the traffic, so that a vehicle passes behind them.
  for (const Piece& tree : kSwayingTrees) Sway(Place(stage, tree), 2, 4);
  AddVillage(stage);
  AddSea(stage);
  AddPlaythings(stage);
}

}  // namespace ludrel
