/// Components that fit the interface to the screen: its camera, its notch and its proportions.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

enum class ScreenOrientation;

/// Binds its canvas to the main camera.
class MainCameraSetter : public Component {
 public:
  static inline std::vector<Ref<MainCameraSetter>> Setters;

  static void SetAll();
  void SetCamera();

  void OnCreate() override;
};

/// Keeps a full-screen rectangle inside the safe area as the device turns.
class UiOffset : public Component {
 public:
  void UpdateOffset();

  void Update() override;

 private:
  std::optional<ScreenOrientation> lastOrientation;
};

/// Scales its object once on a screen at least twice as long as it is wide.
class UiScale : public Component {
 public:
  bool isPortrate = false;
  bool OffsetForIPhoneX = true;
  float scaleFactor = 1;

  float AspectRetio() const;
  bool PlatformDependence() const { return !OffsetForIPhoneX; }
  void UpdateOffset();

  void OnCreate() override { UpdateOffset(); }
};

/// Makes its canvas follow the screen's width, or on long screens width and height alike.
class UiCanvasScaler : public Component {
 public:
  bool isPortrate = false;

  float AspectRetio() const;
  void UpdateCanvasScale();

  void OnCreate() override { UpdateCanvasScale(); }
};

}  // namespace ludrel
