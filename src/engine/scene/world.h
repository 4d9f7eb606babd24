#pragma once

#include "engine/scene/node.h"

namespace ludrel {

/// The one tree of nodes, and the lists that drive its components through their life cycle. Internal to the engine.
class World {
 public:
  /// Its children are the scenes' roots and the persistent nodes.
  static Node& Root();

  static void AwaitCreation(Component& component);
  static void AwaitStart(Component& component);
  /// Makes the creation calls that are still due, and only then enables the components.
  static void Create(const std::vector<Component*>& components);

  static void StartPending();
  static void Update();
  static void Advance();
  static void Doom(const Ref<Node>& node);
  static void Doom(const Ref<Component>& component);
  static void DestroyDoomed();

  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static size_t CountNodes(const Node& node);

 private:
  static void CreatePending();
  static void Retire(Component& component);
  template <class Hook>
  static void Notify(Hook hook);
  static void Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted);
};

}  // namespace ludrel
