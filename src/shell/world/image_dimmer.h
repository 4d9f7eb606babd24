/// Blinking lights: dark for a while, then two short flashes.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

/// Blinks the image of its node, after a pause of its own.
class ImageDimmer : public Component {
 public:
  void OnCreate() override;
  void Update() override;

  Ref<Image> DimmerImage;
  float hideCounter = 0;
  float showCounter = 0;
  int repeatCounter = 0;
  float customDelay = 0;
  /// When positive, the light is left to the manager.
  int ParentArea = 0;
};

/// Blinks all the lights that have joined an area's group in step.
class ImageDimmerManager : public Component {
 public:
  /// Forgets the groups, but not the areas' delays.
  static void Restart();
  static void AddDimmer(ImageDimmer& dimmer);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  // All by area.
  static inline std::map<int, float> Delays;
  static inline std::map<int, std::vector<Ref<ImageDimmer>>> Dimmers;
  static inline std::map<int, float> HideCounters, ShowCounters;
  static inline std::map<int, int> RepeatCounters;
};

}  // namespace ludrel
