/*
 * Registers builders by name and uses them to make scenes and templates under the root. Scene
 * loads are queued and carried out one per call of `LoadNext`, while templates are built at once.
 * Either way the builder fills a new node first, and the creation calls follow when it is whole.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <map>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace ludrel {
namespace {

struct PendingLoad {
  std::string name;
  LoadMode mode;
  // Shared with the `SceneLoad` given to the caller, who sees the load finish through it.
  std::shared_ptr<bool> done;
};

using Builders = std::map<std::string, Builder, std::less<>>;
Builders sceneBuilders, templateBuilders;
std::deque<PendingLoad> pendingLoads;
std::vector<Ref<Node>> openScenes;

const Builder* FindBuilder(const Builders& builders, std::string_view kind, std::string_view name) {
  const auto found = builders.find(name);
  // The pointer stays valid when more builders are registered, since a map does not move its
  // entries.
  if (found != builders.end()) return &found->second;
  LogMissing(kind, name);
  return nullptr;
}

Node& Build(const Builder& builder, Node& node) {
  builder(node);
  node.Create();
  return node;
}

// "ui/Shop" gives "Shop(Clone)". Without a slash, `rfind` returns the largest value, which plus
// one wraps to 0 and keeps the whole name.
std::string CloneName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)) + "(Clone)"; }

}  // namespace

void Scenes::Register(std::string name, Builder builder) { sceneBuilders[std::move(name)] = std::move(builder); }

SceneLoad Scenes::Load(std::string name, LoadMode mode) {
  SceneLoad load;
  pendingLoads.push_back({std::move(name), mode, load.done_});
  return load;
}

Node* Scenes::Find(std::string_view name) {
  // A root destroyed on its own leaves a null reference behind, which is skipped.
  const auto found = std::ranges::find_if(openScenes, [&](const auto& root) { return root && root->Name() == name; });
  return found == openScenes.end() ? nullptr : found->get();
}

Node& Scenes::NewPersistent(std::string name) { return Root().AddChild(std::move(name)).Stretch(); }

Node& Scenes::Root() { return World::Root(); }

// Marks the load as done even if no builder has that name, so that nobody waits for it forever. In
// that case the open scenes stay.
void Scenes::LoadNext() {
  if (pendingLoads.empty()) return;
  // Moved out of the queue first, as the builder may itself ask for another load.
  const PendingLoad load = std::move(pendingLoads.front());
  pendingLoads.pop_front();
  if (const Builder* builder = FindBuilder(sceneBuilders, "scene", load.name)) {
    if (load.mode == LoadMode::Single) {
      for (const auto& root : std::exchange(openScenes, {})) Destroy(root);
      // Destroys the old scenes now, not at the end of the frame, so that the new one is built
      // without them.
      World::DestroyDoomed();
    }
    Node& root = Root().AddChild(load.name).Stretch();
    // Listed before it is built, so that `Find` already works inside the builder.
    openScenes.emplace_back(root);
    Guarded([&] { Build(*builder, root); });
  }
  *load.done = true;
}

void Templates::Register(std::string path, Builder builder) { templateBuilders[std::move(path)] = std::move(builder); }

Node* Templates::Instantiate(std::string_view path, Node& parent) {
  const Builder* builder = FindBuilder(templateBuilders, "template", path);
  // An unknown path adds no child and gives null.
  return builder ? &Build(*builder, parent.AddChild(CloneName(path))) : nullptr;
}

Node* Templates::InstantiatePersistent(std::string_view path) {
  const Builder* builder = FindBuilder(templateBuilders, "template", path);
  return builder ? &Build(*builder, Scenes::NewPersistent(CloneName(path))) : nullptr;
}

std::vector<std::string> Templates::Under(std::string_view folder) {
  std::vector<std::string> paths;
  for (const auto& [path, builder] : templateBuilders) {
    // A plain prefix test: "ui" also matches "uikit/Box", so end the folder with a slash. The
    // paths come out sorted, as the map is.
    if (path.starts_with(folder)) paths.push_back(path);
  }
  return paths;
}

Node& Instantiate(const Builder& builder, Node& parent) { return Build(builder, parent.AddChild()); }

}  // namespace ludrel
