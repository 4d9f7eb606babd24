#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ludrel {

/// A short banner over the farm for rewards and notices: either one text, or a text and an amount of coins.
class BonusPopup : public Component {
 public:
  Ref<Text> Description;
  /// The HUD turns it for each banner.
  Ref<Node> HandImage;
  /// Its state "BonusPopup" makes the banner appear, stay and disappear.
  Ref<ludrel::Animator> Animator;
  Ref<Image> CoinImage;
  Ref<Text> FormatingDescription;
  Ref<Text> FormatingValue;

  void OnCreate() override;

  bool IsActive() const;
  void Show(const std::string& description);
  /// This form stays up when a finger is on the screen at its end.
  void Show(const std::string& formatingDescription, const std::string& formatingValue);
  /// Shows the plain text again.
  void Show();
  void SwitchFormatingDescriprtion(bool isOn);

 private:
  void Play(bool formatted, Action done);
  void PutAway();
};

}  // namespace ludrel
