/*
 * Builds drawings whose parts move endlessly, as described by lines of a text file. The file is
 * read once, on the first call of `Figure`, into a map from drawing name to layers, and later
 * calls only look names up there. A drawing with layers becomes a group holding one plane per
 * layer; any other name becomes a plain picture. A moving plane holds copies of its sprite and an
 * animator, which feeds a time from 0 to 1 into the pose function that the layer's motion name
 * selects.
 */
#include "scenes/kit/figure.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "engine/assets/assets.h"
#include "scenes/kit/kit.h"

namespace ludrel {
namespace {

// A sine that takes whole turns instead of radians, so it is 0 at 0, 1 at 0.25 and repeats after
// 1.
float Wave(float turns) { return std::sin(turns * 2 * std::numbers::pi_v<float>); }
/// Rises from 0 to 1 and falls back as `t` goes from 0 to 1.
float Arch(float t) { return Wave(t / 2); }

// A way of moving that a layer can choose by name. The pose is a plain function pointer, so it
// cannot capture anything and must work out the whole pose from its arguments.
struct Motion {
  std::string_view name;
  /// So many copies of the part follow one another through the cycle.
  int copies;
  /// Poses a copy at `t`, from 0 to 1 through the cycle.
  void (*pose)(Node& part, float t, Vec2 amount);
};

// A cycle has to join up where it repeats. Most poses are the same at 0 and 1; the others are
// invisible there, with an alpha or a scale of 0, so the jump back is not seen.
constexpr Motion kMotions[] = {
    {"spin", 1, [](Node& part, float t, Vec2) { part.SetRotation(-360 * t); }},
    {"rock", 1, [](Node& part, float t, Vec2 amount) { part.SetRotation(-amount.x * Wave(t)); }},
    {"slide", 1, [](Node& part, float t, Vec2 amount) { part.SetShift(amount * Wave(t)); }},
    {"pulse", 1, [](Node& part, float t, Vec2 amount) { part.SetScale(Vec2(1, 1) + amount * Wave(t)); }},
    {"glow", 1, [](Node& part, float t, Vec2) { part.SetAlpha(0.6f + 0.4f * Wave(t)); }},
    {"flicker", 1,
     [](Node& part, float t, Vec2) {
       // Whole numbers of waves per cycle (3, 5 and 2) make the flame end as it began, while their
       // mixture hides the repetition.
       const float stretch = 0.09f * Wave(3 * t) + 0.05f * Wave(5 * t);
       part.SetScale({1 - stretch / 2, 1 + stretch}).SetRotation(4 * Wave(2 * t));
     }},
    {"twinkle", 1,
     [](Node& part, float t, Vec2) { part.SetScale(std::max(0.f, 1.8f * Arch(t) - 0.65f)).SetRotation(45 - 90 * t); }},
    {"flow", 3, [](Node& part, float t, Vec2 amount) { part.SetShift(amount * (t - 0.5f)).SetAlpha(Arch(t)); }},
    {"ripple", 2, [](Node& part, float t, Vec2) { part.SetScale(0.3f + t).SetAlpha(Arch(t)); }},
    {"smoke", 4,
     [](Node& part, float t, Vec2) {
       // Fades in over the first tenth and out over the last quarter, as 4 * (1 - t) falls below 1
       // from 0.75 on.
       part.SetScale(0.1f + 1.2f * t).SetRotation(30 - 36 * t).SetAlpha(std::min({1.f, 10 * t, 4 * (1 - t)}));
     }},
};

/// A line of "art/figures.txt", after the name of its drawing.
struct FigureLayer {
  std::string sprite, motion;
  // The axes and place shape the plane, and `amount` is the reach of the motion within it. Motions
  // that need no reach ignore it.
  Vec2 xAxis, yAxis, at, amount;
  // `seconds` is the length of a cycle and `phase` the part of it, from 0 to 1, by which the layer
  // runs ahead.
  float seconds = 0, phase = 0;
};

using Figures = std::multimap<std::string, FigureLayer, std::less<>>;

// A file that cannot be read counts as empty, so drawings are then shown whole. Fields are
// separated by white space, so names must not contain any. Layers with the same key keep their
// order in the file, which becomes their order from back to front.
Figures ReadFigures() {
  Figures figures;
  std::istringstream lines(Assets::ReadText("art/figures.txt").value_or(""));
  std::string drawing;
  for (FigureLayer layer; lines >> drawing >> layer.sprite;) {
    for (Vec2* pair : {&layer.xAxis, &layer.yAxis, &layer.at}) lines >> pair->x >> pair->y;
    lines >> layer.motion >> layer.seconds >> layer.amount.x >> layer.amount.y >> layer.phase;
    figures.emplace(drawing, layer);
  }
  return figures;
}

/// Parts of one figure share `age`, so that those with the same period work together.
void AddLayer(Node& figure, const FigureLayer& layer, float age) {
  Node& plane = Group(figure, layer.motion, layer.at).SetPlane(layer.xAxis, layer.yAxis);
  const Motion* motion = std::ranges::find(kMotions, layer.motion, &Motion::name);
  // "still" is not in the table and so comes here without a message. A period of 0 also has to end
  // here, because the phase below is divided by it.
  if (motion == std::end(kMotions) || layer.seconds <= 0) {
    if (layer.motion != "still") LogMissing("motion", layer.motion + " in " + layer.sprite);
    Art(plane, layer.sprite);
    return;
  }
  for (int copy = 0; copy < motion->copies; ++copy) Art(plane, layer.sprite);
  // The lambda outlives this call. It refers to the plane, which carries the animator that runs
  // it, and to an entry of the constant table.
  const auto pose = [&plane, motion, amount = layer.amount](float t) {
    // The copy that is furthest on lies at the back.
    const float step = 1.f / static_cast<float>(motion->copies);
    for (int copy = 0; copy < motion->copies; ++copy) {
      // With 3 copies a step is 1/3. At t = 0.5 the remainder is 0.167, and the copies stand at
      // 0.833, 0.5 and 0.167. When the remainder wraps, a copy takes over the place of its
      // neighbour, which looks the same.
      motion->pose(plane.Child(copy), std::fmod(t, step) + step * static_cast<float>(motion->copies - 1 - copy),
                   amount);
    }
  };
  plane.Add<Animator>()
      .State("Idle", layer.seconds)
      .Track({plane, pose}, {{0, 0}, {layer.seconds, 1, Ease::Linear}})
      .Loop(std::fmod(age / layer.seconds + layer.phase, 1.f));
}

}  // namespace

Node& Figure(Node& parent, std::string_view drawing, Vec2 at) {
  static const Figures figures = ReadFigures();
  const auto [first, last] = figures.equal_range(drawing);
  if (first == last) return Art(parent, drawing, at).node();
  Node& figure = Group(parent, std::string(drawing), at);
  // Drawn once per figure, so that two copies of one drawing do not move in step while the parts
  // within each do.
  const float age = Random::Cosmetic(0, 60);
  for (auto layer = first; layer != last; ++layer) AddLayer(figure, layer->second, age);
  return figure;
}

}  // namespace ludrel
