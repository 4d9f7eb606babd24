#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

/// The batteries on the farm: one silver battery for each storage level, and gold ones once the storage is full.
class LudrelStorageUpgrade : public Component {
 public:
  std::vector<Ref<Node>> silverBatteries;
  std::vector<Ref<Node>> goldBatteries;

  void UpdateUI();

  void Start() override;
  void OnEnable() override;

 private:
  bool started = false;
};

}  // namespace ludrel
