#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace ludrel {

/// Fills in the node that it is given: the screen-sized root of a scene, or the root of a template.
using Builder = std::function<void(Node&)>;

enum class LoadMode { Single, Additive };

/// A scene on its way. Loads happen at the start of later frames, one a frame, in the order asked for.
class SceneLoad {
 public:
  bool Done() const { return *done_; }

 private:
  friend class Scenes;
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

/// The scenes of the game by name, and the ones that are open.
class Scenes {
 public:
  static void Register(std::string name, Builder builder);
  /// `Single` first destroys every open scene; persistent nodes stay.
  static SceneLoad Load(std::string name, LoadMode mode);
  /// The root of an open scene, else null.
  static Node* Find(std::string_view name);
  /// A new screen-sized node that belongs to no scene.
  static Node& NewPersistent(std::string name);

  /// A component on a persistent node of its own, its creation call made.
  template <class T>
  static T& CreatePersistent(std::string name) {
    T& component = NewPersistent(std::move(name)).Add<T>();
    component.node().Create();
    return component;
  }

  /// Every component of a type, in all open scenes and persistent nodes, active or not.
  template <class T>
  static std::vector<T*> FindAll() {
    return Root().GetAllInChildren<T>();
  }

 private:
  friend class Application;
  static Node& Root();
  static void LoadNext();
};

/// Builders of objects that the game makes at run time, by path.
class Templates {
 public:
  static void Register(std::string path, Builder builder);
  /// Builds the template as the last child of `parent` and makes its creation calls. The node is named after the last
  /// part of the path, followed by "(Clone)". Null, and logged as missing, for an unknown path.
  static Node* Instantiate(std::string_view path, Node& parent);
  /// The same as a persistent, screen-sized node.
  static Node* InstantiatePersistent(std::string_view path);
  /// The registered paths that start with `folder`.
  static std::vector<std::string> Under(std::string_view folder);
};

/// Builds a new child of `parent` and makes its creation calls. For a component that is handed its rows' builder.
Node& Instantiate(const Builder& builder, Node& parent);

}  // namespace ludrel
