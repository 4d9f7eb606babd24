#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/routine/routine.h"

namespace ludrel {

class Animator;
class BoxCollider;
class Button;
class Canvas;
class CanvasScaler;
class Graphic;
class Image;
class Node;
class ParticleSystem;
class ScrollView;
class Text;
class Toggle;
class Trail;

/// A behaviour attached to a node, which owns it. Builders add components and set their public fields; the engine then
/// calls the hooks below.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Not yet available in the constructor.
  Node& node() const { return *node_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool ActiveAndEnabled() const;

  /// Runs the routine's first step at once. It ends when this component's node is deactivated or the component is
  /// destroyed, and does not start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Calls `action` after scaled seconds, as a routine of this component.
  RoutineHandle After(double seconds, Action action);

 protected:
  /// Once, when the scene or template is built and wired whole; on inactive nodes too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every frame while active and enabled. An override must not call this one, which ends the calls.
  virtual void Update() { updates_ = false; }
  /// Every frame with the animators, after all updates and timed routines. An override must not call this one.
  virtual void Advance() { advances_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The application went to the background (true) or came back (false). Only on active nodes.
  virtual void OnPause(bool /*paused*/) {}
  /// Only on active nodes.
  virtual void OnQuit() {}
  /// Inside `Node::Add`, for the engine's own components, which work before their creation call.
  virtual void OnAttach() {}

 private:
  friend class Node;
  friend class World;

  /// Calls `OnEnable` or `OnDisable` if one is due.
  void Refresh();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false, ready_ = false, running_ = false, started_ = false, destroyed_ = false;
  bool updates_ = true, advances_ = true;
};

/// Destroys at the end of the frame. It may be asked for twice, and with null.
void Destroy(const Ref<Component>& component);
void Destroy(const Ref<Node>& node);

}  // namespace ludrel
