#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// The button of the reveal popup that opens the next box, with the count of boxes left.
class NextDraw : public Component, public Singleton<NextDraw> {
 public:
  void OnCreate() override;

  void NextDrawButtonTap();
  /// Writes the count, and shows the button only while a box is left.
  void DrawCountVerifier();
  void ShowNextDrawButton();
  void HideNextDrawButton();

  /// The popup is being left for the next box, so the HUD stays hidden.
  static inline bool IsNextDrawButtonTap = false;

  Ref<Node> NextDrawButton;
  Ref<Text> puzleCountText;
  Ref<ludrel::Animator> Animator;
};

}  // namespace ludrel
