#pragma once

#include <string>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace ludrel {

/// The colour and the card back of each drawing level.
class DrawingManager : public Component, public Singleton<DrawingManager> {
 public:
  void OnCreate() override;

  static Color GetColor(AdditionalBonusLevel level);
  /// The name of the level's back in the card bundle; empty below `Unlocked`.
  static std::string GetBackName(AdditionalBonusLevel level);

  Color LockedColor;
  Color UnlockedColor;
  Color BronzeColor;
  Color SilverColor;
  Color GoldColor;
  Color PlatinumColor;
  std::string UnockedBackSpriteName;
  std::string BronzeBackSpriteName;
  std::string SilverBackSpriteName;
  std::string GoldBackSpriteName;
  std::string PlatinumBackSpriteName;
};

}  // namespace ludrel
