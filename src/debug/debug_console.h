/// The debug console: a button on the HUD that opens a list of the debug commands by category. It exists only when
/// the developer asked for it at launch.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ludrel {

/// Covers the game as the system's own dialogs do, while its node is active: the game hears neither the finger nor
/// the back key, and the back key calls `onBack`.
class ModalCover : public Component {
 public:
  ModalCover(int sortingOrder, Action onBack) : sortingOrder_(sortingOrder), onBack_(std::move(onBack)) {}

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  int sortingOrder_;
  Action onBack_;
};

class DebugConsole : public Component, public Singleton<DebugConsole> {
 public:
  /// The name of the scene of animations that the console opens.
  static constexpr std::string_view kAnimationScene = "AnimationTest";

  /// Whether the game was started with the console.
  static bool Wanted();
  /// Runs a command of `DebugOptions`; false, and nothing done, when there is none of that name.
  static bool Run(std::string_view command);

  /// The list, which is hidden while the console is closed.
  Ref<Node> Window;

  void Show();
  void Hide();
  /// Closes the list, so that what the command brings up can be seen, and runs it.
  void Press(const std::string& command);
  void OpenAnimationScene();
  static void CloseAnimationScene();

  void OnCreate() override;
};

/// The console's start-up hook, run when its node is created. It has nothing to do.
class DebugConsoleInit : public Component {};

}  // namespace ludrel
