/*
 * Moves the daily reward clock, runs the actions bound to a click, and drives the panels and
 * animators of a test scene. In that harness, Start has to come first, because it fills the lists
 * that the button methods walk through. Panels and animators are kept as Refs and tested before
 * each use, since objects may be gone by then.
 */
#include "debug/scene_debug_tools.h"

#include <stdexcept>

#include "core/player_data.h"
#include "engine/engine.h"
#include "services/server_time.h"

namespace ludrel {
namespace {

/// The first active object of that name at or below `node`.
Node* FindActive(Node& node, std::string_view name) {
  // An inactive node closes its whole branch to the search. Start relies on this: hiding a panel
  // is what keeps it from being found again.
  if (!node.ActiveInHierarchy()) return nullptr;
  if (node.Name() == name) return &node;
  for (Node* child : node.Children()) {
    if (Node* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

/// The root of the scene that `node` belongs to.
Node& SceneOf(Node& node) {
  // Stops one step below the topmost node: for top, scene, panel, a search from the panel gives
  // the scene. The topmost node gives itself.
  Node* scene = &node;
  while (scene->Parent() && scene->Parent()->Parent()) scene = scene->Parent();
  return *scene;
}

}  // namespace

void ButtonCheat::SkipDaily() {
  const Ref<ServerTime> server = ServerTime::Instance();
  if (!server || !server->HasTime()) return;
  DateTime& time = PlayerData::Instance()->rewardedTime;
  time = time.AddSeconds(-24 * 3600);
  Log("Skipped 24 hours. Now reward time is: {}", time.ToIso());
}

void ButtonCheat::OnPointerClick() {
  // Runs over a copy, so an action may add or remove bindings without upsetting the loop.
  for (const Action& action : std::vector(OnClick)) action();
}

void TestAnimation::Start() {
  Node& scene = SceneOf(node());
  for (const std::string& name : panelNames) {
    // Each one found is put away, so that the next search finds the next of that name.
    while (Node* panel = FindActive(scene, name)) {
      panels.emplace_back(panel);
      panel->SetActive(false);
    }
  }
  // The panels found are all hidden by now, so this brings back the group of the first name.
  btnShow();
  for (Animator* animator : scene.GetAllInChildren<Animator>()) animators.emplace_back(animator);
}

// The index names the group to show next, not the one on screen: with three names it runs 0, 1, 2,
// 0.
void TestAnimation::btnShow() {
  if (panelNames.empty()) return;
  const std::string& shown = panelNames.at(currentShownPanel);
  for (const Ref<Node>& panel : panels) {
    if (panel) panel->SetActive(panel->Name() == shown);
  }
  currentShownPanel = (currentShownPanel + 1) % static_cast<int>(panelNames.size());
}

void TestAnimation::btnCollect() { PlayOnAll("Collect_"); }

void TestAnimation::btnShowCrop() { PlayOnAll("Show_"); }

// The state is the prefix plus the object's name, such as "Show_Corn" for Corn. A missing state is
// thrown and caught within the same turn, so it is logged and the remaining animators still play.
void TestAnimation::PlayOnAll(const std::string& prefix) {
  for (const Ref<Animator>& animator : animators) {
    if (!animator) continue;
    const std::string& name = animator->node().Name();
    try {
      if (!animator->HasState(prefix + name)) throw std::invalid_argument("the animator has no state of that name");
      animator->PlayFromStart(prefix + name);
    } catch (const std::exception& error) {
      Log("{}{} Exception: {}", prefix, name, error.what());
    }
  }
}

}  // namespace ludrel
