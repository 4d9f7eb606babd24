/// Developer components that scenes may carry besides the console: a cheat button, a tutorial hook, and the harness of
/// the scene of animations. None of them runs unless a scene holds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace ludrel {

enum class CheatType {
  MultiplyIncome,
  GainBucks,
  GainShares,
  SkipTime,
  SkipDaily,
  GainExperience,
  GainCard,
  None,
};

/// A button whose clicks the scene binds to one of its cheats. `Type` and `Value` describe it for the scene's reader;
/// nothing reads them. A press alone does nothing.
class ButtonCheat : public PointerHandler {
 public:
  std::vector<Action> OnClick;
  CheatType Type = CheatType::None;
  int64_t Value = 0;

  /// Moves the daily reward's clock a day back, once the server's time is known.
  void SkipDaily();

  void OnPointerClick() override;
};

/// A hook for cheating through the tutorial. It hears presses and does nothing with them.
class TutorCheat : public PointerHandler {};

/// Cycles the scene's panels one at a time, and plays named states on every animator of the scene.
class TestAnimation : public Component {
 public:
  /// Each name stands for all the objects of that name that are active when the scene starts.
  std::vector<std::string> panelNames;
  std::vector<Ref<Node>> panels;
  std::vector<Ref<Animator>> animators;
  int currentShownPanel = 0;

  void Start() override;

  /// Shows the panels of the next name, and hides the others.
  void btnShow();
  /// "Collect_" followed by the name of each animator's object.
  void btnCollect();
  /// "Show_" followed by the name of each animator's object.
  void btnShowCrop();

 private:
  void PlayOnAll(const std::string& prefix);
};

}  // namespace ludrel
