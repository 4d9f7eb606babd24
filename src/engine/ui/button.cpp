/*
 * Turns pointer events into clicks and a short scaling of the node. The handlers only set a target
 * through `DipTo`, and `Advance` moves `pressScale_` there frame by frame. `Toggle` adds a state
 * on top and changes it before the click is announced.
 */
#include "engine/ui/button.h"

#include "engine/animation/ease.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace ludrel {

void Button::OnPointerDown() {
  if (interactable) DipTo(pressedScale, 0.07f);
}

// Does not ask for `interactable`, so a button that was switched off while pressed still springs
// back.
void Button::OnPointerUp() { DipTo(1, 0.18f); }

void Button::OnPointerClick() {
  if (interactable) onClick();
}

void Button::DipTo(float scale, float seconds) {
  // Starting from the current scale avoids a jump when a press is let go midway.
  from_ = node().pressScale_;
  to_ = scale;
  elapsed_ = 0;
  seconds_ = seconds;
}

void Button::Advance() {
  if (elapsed_ >= seconds_) return;
  elapsed_ = std::min(elapsed_ + Time::UnscaledDelta(), seconds_);
  const float progress = Eased(to_ == 1 ? Ease::OutBack : Ease::OutQuad, elapsed_ / seconds_);
  node().pressScale_ = elapsed_ == seconds_ ? to_ : Lerp(from_, to_, progress);
}

void Button::OnDisable() {
  node().pressScale_ = 1;
  // Ends a running movement, as `Advance` returns once `elapsed_` has reached `seconds_`.
  seconds_ = 0;
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
}

void Toggle::OnPointerClick() {
  if (interactable) SetOn(!on_);
  Button::OnPointerClick();
}

}  // namespace ludrel
