/*
 * Carries components from creation through start and the per-frame calls to destruction, by way of
 * queues shared across the functions here. Waiting components enter through `AwaitCreation` and
 * `AwaitStart`; `StartPending` empties both queues and moves what it starts into the lists that
 * `Update` and `Advance` walk. `Doom` only records a request, and `DestroyDoomed` carries it out
 * later. Entries are tested before use, since their target may be gone by then.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/routine/scheduler.h"

namespace ludrel {
namespace {

std::vector<Ref<Component>> uncreated, unstarted, updating, advancing, doomedComponents;
std::vector<Ref<Node>> doomedNodes;

}  // namespace

Node& World::Root() {
  // Never freed, so that no component is destroyed among the statics at exit.
  static Node* const root = &(new Node("Root"))->Stretch();
  return *root;
}

void World::AwaitCreation(Component& component) { uncreated.emplace_back(component); }

void World::AwaitStart(Component& component) { unstarted.emplace_back(component); }

void World::Create(const std::vector<Component*>& components) {
  std::vector<Component*> created;
  // A component is marked before its call, so a nested `Create` skips it. Enabling waits for a
  // second pass: when the first component is enabled, its companions in the list have had
  // `OnCreate` too.
  for (Component* component : components) {
    if (std::exchange(component->created_, true)) continue;
    created.push_back(component);
    Guarded([&] { component->OnCreate(); });
  }
  for (Component* component : created) {
    component->ready_ = true;
    component->Refresh();
  }
}

void World::CreatePending() {
  // The queue is swapped out before it is walked, so components queued by an `OnCreate` land in a
  // fresh one and get the next round.
  while (!uncreated.empty()) {
    std::vector<Component*> alive;
    for (const auto& component : std::exchange(uncreated, {})) {
      if (component) alive.push_back(component.get());
    }
    Create(alive);
  }
}

void World::StartPending() {
  CreatePending();
  while (!unstarted.empty()) {
    for (const auto& component : std::exchange(unstarted, {})) {
      // The order of the tests matters: one that is not running leaves the queue without being
      // marked as started, so it can still start if it is queued again.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      updating.push_back(component);
      advancing.push_back(component);
      Guarded([&] { component->Start(); });
    }
    CreatePending();
  }
}

void World::Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted) {
  bool prune = false;
  for (const Ref<Component>& entry : list) {  // Only `StartPending` adds to the list.
    Component* component = entry.get();
    if (component && component->running_) Guarded([&] { (component->*hook)(); });
    // The flag is read after the hook, so a hook that clears it takes its component off the list
    // in this same pass.
    prune |= !component || !(component->*wanted);
  }
  // Erasing waits until the walk is over, because it would invalidate the loop's iterators.
  if (prune) std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !(*entry.*wanted); });
}

void World::Update() { Run(updating, &Component::Update, &Component::updates_); }

void World::Advance() { Run(advancing, &Component::Advance, &Component::advances_); }

void World::Doom(const Ref<Node>& node) { doomedNodes.push_back(node); }

void World::Doom(const Ref<Component>& component) { doomedComponents.push_back(component); }

void World::Retire(Component& component) {
  // A component can be doomed both by itself and through its node; the flag limits it to one
  // goodbye. `OnDestroy` is made only where `OnCreate` was.
  if (std::exchange(component.destroyed_, true)) return;
  component.Refresh();
  if (component.created_) Guarded([&] { component.OnDestroy(); });
}

void World::DestroyDoomed() {
  CreatePending();
  // An `OnDestroy` may doom more, which lands in the emptied lists and is handled by another
  // round.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    // All say their goodbyes before any is freed, so that they can still reach each other.
    const auto nodes = std::exchange(doomedNodes, {});
    const auto components = std::exchange(doomedComponents, {});
    for (const auto& component : components) {
      if (component) Retire(*component);
    }
    for (const auto& node : nodes) {
      if (!node) continue;
      for (Component* component : node->ComponentsBelow(true)) Retire(*component);
    }
    for (const auto& component : components) {
      // Tested again because a component that was doomed twice is already gone at its second
      // entry.
      if (!component) continue;
      auto& siblings = component->node().components_;
      siblings.erase(std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get));
    }
    for (const auto& node : nodes) {
      // Likewise, a doomed node may have gone along with a doomed ancestor earlier in this loop.
      if (node) node->Detach();
    }
  }
  Scheduler::FreeEnded();
}

template <class Hook>
void World::Notify(Hook hook) {
  for (Component* component : Root().ComponentsBelow(false)) {
    // Components whose creation calls are not finished hear nothing.
    if (component->ready_) Guarded([&] { hook(*component); });
  }
}

void World::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.OnPause(paused); });
}

void World::NotifyQuit() {
  Notify([](Component& component) { component.OnQuit(); });
}

size_t World::CountNodes(const Node& node) {
  // The node counts itself, so one with two childless children gives 3.
  size_t count = 1;
  for (const auto& child : node.children_) count += CountNodes(*child);
  return count;
}

}  // namespace ludrel
