/// Small components through which animations play their sounds and taps start animations.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// The sign that drops in on a new level.
class NewLevelControl : public Component {
 public:
  Ref<Text> PlayerLevelOnPopup;

  void GetBuksSound();
  void SignboardDropSound_1();
  void SignboardDropSound_2();
};

class MowAnimationController : public Component {
 public:
  Ref<Animator> animator;

  void OnClick();
  void MowSound();
};

class TreeAnimationController : public Component {
 public:
  Ref<Animator> animator;

  void OnClick();
  void TreeSound();
};

class BuiilIncomeAnimationControl : public Component {
 public:
  void BuildIncomeSound();
};

class HugeCloudsSoundController : public Component {
 public:
  void StartCloudsSound();
};

}  // namespace ludrel
