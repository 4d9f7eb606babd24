/// A secret of the valley: figures that come out when certain things are tapped in the right order.
#pragma once

#include <vector>

#include "engine/input/pointer_handler.h"

namespace ludrel {

class SocialHelperActivatorManager;

/// A hidden figure, which changes its pose when pressed. Both images must start hidden.
class SocialHelper : public PointerHandler {
 public:
  void OnCreate() override;
  void OnPointerDown() override;
  bool Pressable() const override;
  void SetVisible(bool visible);

  /// Optional. The first pose is the image of its own node.
  Ref<Image> secondaryImg;
  bool isSecondary = false;

 private:
  Image& CurrentImage() const;
  void SwapImages();
};

/// One step of the sequence.
class SocialHelperActivator : public PointerHandler {
 public:
  void OnPointerUp() override;

  bool IsActive = false;
  Ref<SocialHelperActivatorManager> Manager;
};

class SocialHelperActivatorManager : public Component {
 public:
  void Start() override;
  /// Switches off every step that follows one that is off, and shows the figures only if none is.
  void CheckSequence();

  std::vector<Ref<SocialHelperActivator>> activators;
  std::vector<Ref<SocialHelper>> helpers;

 private:
  void ShowHelpers(bool visible);
};

}  // namespace ludrel
