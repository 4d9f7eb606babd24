#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace ludrel {

/// What a track of a clip changes on its node.
enum class Prop {
  /// The node's shift from where it is placed, in design pixels with y down.
  X,
  Y,
  Scale,
  ScaleX,
  ScaleY,
  Rotation,
  Alpha,
  /// Above 0.5 is active. Use `Ease::Step`, and never on the animator's own node.
  Active,
  /// The fill amount of the node's image.
  Fill,
};

/// A value at a time, and how it is approached from the key before.
struct Key {
  Key(double atTime, double keyValue, Ease approach = Ease::InOutSine)
      : time(static_cast<float>(atTime)), value(static_cast<float>(keyValue)), ease(approach) {}

  float time, value;
  Ease ease;
};

/// One state of an animator: tracks of keys, events, and what follows. It sets only what it has tracks for.
class Clip {
 public:
  Clip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  Clip& Track(Node& target, Prop property, std::vector<Key> keys);
  /// A track that hands its value to a function.
  Clip& Track(Callback<float> apply, std::vector<Key> keys);
  /// Holds a property at one value.
  Clip& Set(Node& target, Prop property, float value) { return Track(target, property, {{0, value}}); }
  Clip& Event(float time, Action action);
  /// Repeats. When entered, it begins `phase` of the way through.
  Clip& Loop(float phase = 0);
  /// Goes on to another state at its end. Without this, a state that has ended stays current and sets nothing more.
  Clip& Then(std::string state);

 private:
  friend class Animator;
  struct Curve {
    Ref<Node> target;
    Prop property;
    Callback<float> apply;
    std::vector<Key> keys;
  };
  struct Cue {
    float time;
    Action action;
  };

  void Sample(float time) const;

  std::string name_, next_;
  float length_, phase_ = 0;
  bool loops_ = false;
  std::vector<Curve> curves_;
  std::vector<Cue> cues_;
};

/// Plays named states, one at a time. The first state added is the default: it is entered whenever the node becomes
/// active, unless another was asked for meanwhile. Disabling the component only holds the animation still.
class Animator : public Component {
 public:
  float speed = 1;
  bool unscaledTime = false;

  Clip& State(std::string name, float length = 0);
  /// Goes from one state (any, if `from` is empty) to another while the bool parameter has the value, or when it is
  /// triggered.
  void Transition(std::string from, std::string to, std::string parameter, bool value = true);

  /// Enters the state and shows its first frame at once, unless it is current already, even if it has ended. An unknown
  /// state is logged as missing.
  void Play(std::string_view state);
  /// Enters the state also when it is current.
  void PlayFromStart(std::string_view state);

  bool HasState(std::string_view state) const { return Find(state) != nullptr; }
  /// Empty when there is none.
  const std::string& CurrentState() const;
  float CurrentLength() const { return current_ ? current_->length_ : 0; }
  /// Logged as missing, and 0, for an unknown state.
  float Length(std::string_view state) const;
  /// The current state has played through, or there is none.
  bool Finished() const { return !current_ || finished_; }

  bool GetBool(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value);
  void SetTrigger(std::string_view parameter);

 private:
  struct Edge {
    std::string from, to, parameter;
    bool wanted;
    bool value = false, triggered = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance() override;

  const Clip* Find(std::string_view state) const;
  /// Like `Find`, but logs a state that is missing.
  const Clip* Require(std::string_view state) const;
  void Enter(const Clip& clip);
  void FollowEdges();
  /// False if an event left the state.
  bool FireEvents(float from, float to);
  void SetParameter(std::string_view parameter, bool Edge::*member, bool value);

  std::deque<Clip> clips_;
  std::vector<Edge> edges_;
  const Clip* current_ = nullptr;
  float time_ = 0;
  /// Counts entries, so that a step can tell when a callback has replaced the state under it.
  unsigned entries_ = 0;
  bool finished_ = false, fresh_ = false;
};

}  // namespace ludrel
