#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class LudrelStorageUpgrade;

/// The storage, which limits what the farm earns while the game is closed. It grows with bonuses from the shop.
class LudrelStorageManager : public Component, public Singleton<LudrelStorageManager> {
 public:
  static constexpr int kTopLevel = 6;

  /// The longest absence that still produces.
  static float IncomeSeconds();
  /// The fraction of the automatic plots' income that an absence pays; 1 is all of it.
  static float IncomePercents();
  /// 1 to kTopLevel.
  static int StorageLevel();

  Ref<LudrelStorageUpgrade> storageUpgrade;

  void UpdateUI();

  void OnCreate() override { SetInstance(this); }
};

}  // namespace ludrel
