#pragma once

#include "engine/input/pointer_handler.h"

namespace ludrel {

/// A node that can be tapped. It dips under the finger and springs back, on unscaled time.
class Button : public PointerHandler {
 public:
  Button() = default;
  explicit Button(Action action) { onClick.Add(std::move(action)); }

  Signal<> onClick;
  bool interactable = true;
  /// How far it shrinks while pressed; 1 for a backdrop that must not move.
  float pressedScale = 0.92f;

  bool Pressable() const override { return interactable; }
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;

 protected:
  void Advance() override;
  void OnDisable() override;

 private:
  void DipTo(float scale, float seconds);

  float from_ = 1, to_ = 1, elapsed_ = 0, seconds_ = 0;
};

/// A button that switches between on and off.
class Toggle : public Button {
 public:
  /// Heard for a tap and for `SetOn`, when the state changes.
  Signal<bool> onValueChanged;
  /// Each is active in its state alone. Optional.
  Ref<Node> onLook, offLook;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  void OnPointerClick() override;

 private:
  void OnCreate() override { SetOnWithoutNotify(on_); }

  bool on_ = false;
};

}  // namespace ludrel
