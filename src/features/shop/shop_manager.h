/// The shop's colours, and which picture stands for each item of the catalogue.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ludrel {

class Bonus;

class ShopManager : public Component, public Singleton<ShopManager> {
 public:
  /// The name of the item's picture in the shop bundle; empty when it has none.
  static std::string GetBonusSpriteName(const Bonus& item);

  void OnCreate() override { SetInstance(this); }

  /// Tints what covers an item that cannot be bought.
  Color LockColor;
  Color BucksAdditionalBackground;
};

}  // namespace ludrel
