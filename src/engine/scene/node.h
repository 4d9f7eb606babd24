#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

/// Points of a rectangle, as fractions of it, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5, 1}, kBottomRight{1, 1};

/// The part of a node's rectangle that a finger hits.
enum class HitShape { None, Box, Ellipse, Diamond };

/// Sizes a node, or places its children, whenever their geometry is asked for.
class Arranger {
 public:
  virtual void Arrange() = 0;

 protected:
  ~Arranger() = default;
};

/// An object of a scene: a rectangle in its parent, with children and components, all of which it owns.
///
/// Layout is in design pixels with y down, from the parent's pivot unless the node is anchored. `Position` alone is in
/// world units: y up, the origin at the centre of the screen, which is ten units high.
class Node final : public Tracked {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name_; }
  Node& SetName(std::string name);

  // The tree. Later children are drawn over earlier ones.

  Node& AddChild(std::string name = {});
  /// Null only for the node above all scenes.
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// A copy, so that the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// The first descendant of that name, active or not.
  Node* Find(std::string_view name) const;
  bool IsUnder(const Node& ancestor) const;
  /// Becomes the last child of `parent`.
  void SetParent(Node& parent, bool keepWorldPosition = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }
  /// Moves it out of its scene, so that it survives scene loads.
  void MakePersistent();

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  Node& SetActive(bool active);

  // Components.

  /// The creation call follows with that of the scene or template being built, else before the frame ends.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Searches this node and its descendants in tree order, inactive ones included.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = true) const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow(includeInactive)) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  /// Searches this node and its ancestors.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// Gives the creation call now to each component at or below this node that still awaits it.
  void Create();

  // Layout. Setters return the node, so that builders can chain them.

  Vec2 LocalPosition() const { return position_; }
  Node& At(Vec2 position);
  Node& At(float x, float y) { return At({x, y}); }
  Vec2 Size() const;
  /// On a stretched axis, this is added to the length between the anchors.
  Node& Sized(Vec2 size);
  Node& Sized(float width, float height) { return Sized({width, height}); }
  /// Measures the position from this point of the parent's rectangle.
  Node& Anchor(Vec2 point) { return Anchor(point, point); }
  /// Spans the parent between two of its points.
  Node& Anchor(Vec2 min, Vec2 max);
  /// Fills the parent, less the given margins.
  Node& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  Vec2 Pivot() const { return pivot_; }
  /// The point of its own rectangle that sits at its position, and about which it turns and scales.
  Node& Pivot(Vec2 point);
  /// Its rectangle about its pivot.
  Rect LocalRect() const;

  Vec2 Scale() const { return scale_; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  /// Degrees, counter-clockwise.
  float Rotation() const { return euler_[2]; }
  Node& SetRotation(float degrees) { return SetEuler(euler_[0], euler_[1], degrees); }
  /// Turns about z, then x, then y, and is seen flat: a turn about x or y foreshortens, half a turn mirrors.
  Node& SetEuler(float x, float y, float z);
  /// The angle about x (0), y (1) or z (2).
  float Euler(int axis) const { return euler_[axis]; }
  /// An offset on top of the position. Animations move this, so that they work wherever the node is placed.
  Vec2 Shift() const { return shift_; }
  Node& SetShift(Vec2 shift);
  /// Slants the plane that the node turns in, such as onto an isometric wall, by giving that plane's two axes.
  Node& SetPlane(Vec2 xAxis, Vec2 yAxis);

  /// The pivot, in world units.
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  /// From its own space to design pixels about the centre of the screen.
  Affine ToCanvas() const;
  /// The upright rectangle around it, in screen pixels from the top left.
  Rect ScreenRect() const;

  // Drawing and touching.

  /// Multiplies the opacity of everything at or below this node. At 0, or at scale 0, nothing there takes touches.
  float Alpha() const { return alpha_; }
  Node& SetAlpha(float alpha);
  /// Cuts off what its descendants draw, and where they can be touched, at its rectangle.
  Node& Clip();
  /// Makes it stop touches, which go to the nearest `PointerHandler` at or above it. Pictures and texts alone do not.
  Node& SetHitShape(HitShape shape);
  /// Lets touches pass through everything at or below this node.
  Node& SetTouchable(bool touchable);
  /// The layer that point casts find its collider on.
  const std::string& Layer() const { return layer_; }
  Node& SetLayer(std::string layer);

 private:
  friend class Button;
  friend class Canvas;
  friend class Graphic;
  friend class HitMap;
  friend class Layout;
  friend class Placements;
  friend class PointerHandler;
  friend class Text;
  friend class World;

  explicit Node(std::string name) : name_(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsBelow(bool includeInactive) const;
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void Arrange() const {
    if (arranger_) arranger_->Arrange();
  }
  Rect ParentRect() const;
  Rect RectIn(const Rect& parent) const;
  Affine TransformIn(const Rect& parent) const;
  void UpdateAxes();

  // What a walk over the visible tree reads comes first.
  bool active_ = true, activeInHierarchy_ = true, anchored_ = false, clips_ = false, touchable_ = true;
  HitShape hitShape_ = HitShape::None;
  float alpha_ = 1;
  /// Shrinks the picture of a pressed button, but not where it is hit.
  float pressScale_ = 1;
  Vec2 position_, shift_, size_, pivot_ = kCenter, anchorMin_, anchorMax_;
  Vec2 xAxis_{1, 0}, yAxis_{0, 1};
  Graphic* graphic_ = nullptr;
  Canvas* canvas_ = nullptr;
  Arranger* arranger_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;

  Node* parent_ = nullptr;
  Vec2 scale_{1, 1};
  float euler_[3] = {};
  Vec2 planeX_{1, 0}, planeY_{0, 1};
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_, layer_;
};

}  // namespace ludrel
