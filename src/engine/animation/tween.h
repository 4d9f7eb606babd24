#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace ludrel {

/// Changes to a node that play one after another: `Tween::On(node).Scale(1.1f, 0.2f).Scale(1, 0.125f).Call(done)`.
/// Each step starts from the value it finds, and eases out unless told otherwise. Two tweens on a node play side by
/// side. A tween goes on while its node is inactive, and is dropped with it.
class Tween : public Tracked {
 public:
  /// A new, empty tween that starts with this frame's animations. Keep it only as a `Ref<Tween>`.
  static Tween& On(Node& node);

  // These act on every tween of the node.
  static void Kill(const Node& node);
  /// Jumps to the end, making the calls on the way.
  static void Complete(const Node& node);
  /// Puts back the values that they started from, and kills them.
  static void Rewind(const Node& node);
  static bool Playing(const Node& node);

  Tween& Scale(Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  Tween& Scale(float to, float seconds, Ease ease = Ease::OutQuad) { return Scale({to, to}, seconds, ease); }
  /// To a world position.
  Tween& Move(Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  /// To a position in its parent.
  Tween& MoveLocal(Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  Tween& Rotate(float toDegrees, float seconds, Ease ease = Ease::OutQuad);
  /// The node's alpha, which covers its children.
  Tween& Fade(float to, float seconds, Ease ease = Ease::OutQuad);
  /// The colour of the node's image or text.
  Tween& Tint(Color to, float seconds, Ease ease = Ease::OutQuad);
  /// The fill amount of the node's image.
  Tween& Fill(float to, float seconds, Ease ease = Ease::OutQuad);
  /// Swings the scale by `amount` and back, dying away, `vibrato` half-swings a second. `elasticity` is how far it
  /// swings to the other side.
  Tween& PunchScale(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
  /// Hands the eased progress, from 0 to 1, to a function.
  Tween& Run(Callback<float> apply, float seconds, Ease ease = Ease::OutQuad);
  Tween& Delay(float seconds);
  Tween& Call(Action action);

  /// Plays all steps `count` times in all, or for ever.
  Tween& Repeat(int count = -1);
  Tween& Unscaled();
  void Stop() { ended_ = true; }

 private:
  friend class Application;
  using Apply = std::function<void(float)>;
  struct Step {
    float seconds;
    Ease ease;
    /// Reads the starting value, and gives the function that sets the value at a progress.
    std::function<Apply(Node&)> begin;
    Action call = {};
    Apply apply = {};
  };

  explicit Tween(Node& node);
  static std::vector<Tween*> Of(const Node& node);
  static void AdvanceAll();
  static size_t Count();
  template <class Get, class Set, class Value>
  Tween& To(Get get, Set set, Value to, float seconds, Ease ease);
  void Advance(float seconds);

  Ref<Node> node_;
  std::vector<Step> steps_;
  size_t index_ = 0;
  float elapsed_ = 0;
  int rounds_ = 1;
  bool begun_ = false, unscaled_ = false, ended_ = false;
};

}  // namespace ludrel
