/*
 * Runs debug commands by name and shows or hides their list, while `ModalCover` holds the game's
 * input for as long as it is enabled.
 */
#include "debug/debug_console.h"

#include "debug/debug_options.h"
#include "engine/engine.h"

namespace ludrel {

void ModalCover::OnEnable() { Input::BeginModal(sortingOrder_); }

void ModalCover::Update() {
  if (Input::ModalBackPressed()) onBack_();
}

void ModalCover::OnDisable() { Input::EndModal(); }

bool DebugConsole::Wanted() { return Host().device && Host().device->DebugConsoleWanted(); }

bool DebugConsole::Run(std::string_view command) {
  const DebugOptions::Command* found = DebugOptions::Find(command);
  if (!found) return false;
  // A new object for each run, so a command cannot leave state in its members for the next one.
  DebugOptions options;
  (options.*found->run)();
  return true;
}

void DebugConsole::OnCreate() {
  // The first console stays; a later one removes its own node without taking over the instance.
  if (Instance() && Instance() != this) return Destroy(node());
  SetInstance(this);
}

void DebugConsole::Show() {
  if (Window) Window->SetActive(true);
}

void DebugConsole::Hide() {
  if (Window) Window->SetActive(false);
}

void DebugConsole::Press(const std::string& command) {
  Hide();
  Run(command);
}

void DebugConsole::OpenAnimationScene() {
  Hide();
  // Loaded beside the running scene, and only if absent, so repeated presses do not stack copies.
  if (!Scenes::Find(kAnimationScene)) Scenes::Load(std::string(kAnimationScene), LoadMode::Additive);
}

void DebugConsole::CloseAnimationScene() {
  if (Node* scene = Scenes::Find(kAnimationScene)) Destroy(Ref<Node>(scene));
}

}  // namespace ludrel
