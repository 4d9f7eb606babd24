/*
 * Keeps the tree of nodes: ownership, order among siblings, moves between parents and the spread
 * of activity. Each parent owns its children, so a move takes the owning pointer out of one list
 * and puts it into another. A node's activity in the hierarchy is stored, not computed, and
 * `RefreshActive` must follow whatever could change it.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"

namespace ludrel {

Node::~Node() {
  EndLife();
  // Cleared by hand, children first; the members' own order of destruction would take this node's
  // components before its descendants.
  children_.clear();
  components_.clear();
}

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  // Enough for a new child, whose own flag starts out true.
  child.activeInHierarchy_ = activeInHierarchy_;
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view name) const {
  // Goes depth first, so a match deep under the first child wins over the second child itself.
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

// Needs a parent. The caller must put the result into a list again, as dropping it destroys the
// node.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  // Such a cycle would own itself and hang from no root. `IsUnder` is false for the node itself,
  // hence the first test.
  if (&parent == this || parent.IsUnder(*this)) throw std::logic_error("\"" + name_ + "\" cannot lie under itself");
  // Read before the move, while the old parent still determines it.
  const Vec2 position = Position();
  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  if (keepWorldPosition) SetPosition(position);
  RefreshActive();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The count is already one less. Moving A to 2 in A, B, C leaves B, C, and 2 is then the end; 9
  // is clamped to 2 as well.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::MakePersistent() { SetParent(World::Root()); }

Node& Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActive();
  return *this;
}

void Node::RefreshActive() {
  const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;

  // The whole subtree changes before any component hears of it, since a component may change it again.
  std::vector<Component*> affected;
  const auto spread = [&](const auto& again, Node& node) -> void {
    node.activeInHierarchy_ = active;
    for (const auto& component : node.components_) affected.push_back(component.get());
    for (const auto& child : node.children_) {
      // A child that is switched off itself was inactive before and stays so, with all below it.
      if (child->active_) again(again, *child);
    }
  };
  spread(spread, *this);
  // Stopped before the hooks run, so `OnDisable` finds the old routines ended.
  if (!active) Scheduler::StopInactive();
  // Each component checks the current state. If the first hook reactivates the node, the second
  // component finds nothing changed and hears nothing.
  for (Component* component : affected) component->Refresh();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Must precede `OnAttach`, which may call `node()`.
  attached.node_ = this;
  World::AwaitCreation(attached);
  attached.OnAttach();
  return attached;
}

std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
  std::vector<Component*> all;
  const auto gather = [&](const auto& again, const Node& node) -> void {
    // The starting node's components are taken even if it is inactive; the flag only filters
    // descendants.
    for (const auto& component : node.components_) all.push_back(component.get());
    for (const auto& child : node.children_) {
      if (includeInactive || child->active_) again(again, *child);
    }
  };
  gather(gather, *this);
  return all;
}

void Node::Create() { World::Create(ComponentsBelow(true)); }

Node& Node::SetAlpha(float alpha) {
  alpha_ = alpha;
  return *this;
}

Node& Node::Clip() {
  clips_ = true;
  return *this;
}

Node& Node::SetHitShape(HitShape shape) {
  hitShape_ = shape;
  return *this;
}

Node& Node::SetTouchable(bool touchable) {
  touchable_ = touchable;
  return *this;
}

Node& Node::SetLayer(std::string layer) {
  layer_ = std::move(layer);
  return *this;
}

}  // namespace ludrel
