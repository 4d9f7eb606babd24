/*
 * Looks up a level's colour and card back in the fields of the one registered manager. The lookups
 * are static but read Instance(), so a manager must have been created before either is called.
 */
#include "features/drawings/drawing_manager.h"

namespace ludrel {

void DrawingManager::OnCreate() {
  // The first manager created stays registered; a later one does not replace it.
  if (!Instance()) SetInstance(this);
}

Color DrawingManager::GetColor(AdditionalBonusLevel level) {
  using enum AdditionalBonusLevel;
  switch (level) {
    case Unlocked:
      return Instance()->UnlockedColor;
    case Bronze:
      return Instance()->BronzeColor;
    case Silver:
      return Instance()->SilverColor;
    case Gold:
      return Instance()->GoldColor;
    case Platinum:
      return Instance()->PlatinumColor;
    // Every level without a case of its own gets the locked colour.
    default:
      return Instance()->LockedColor;
  }
}

std::string DrawingManager::GetBackName(AdditionalBonusLevel level) {
  using enum AdditionalBonusLevel;
  switch (level) {
    case Unlocked:
      return Instance()->UnockedBackSpriteName;
    case Bronze:
      return Instance()->BronzeBackSpriteName;
    case Silver:
      return Instance()->SilverBackSpriteName;
    case Gold:
      return Instance()->GoldBackSpriteName;
    case Platinum:
      return Instance()->PlatinumBackSpriteName;
    default:
      return "";
  }
}

}  // namespace ludrel
