/*
 * Shows the storage level as batteries, drawing them at the start and again whenever the component
 * is enabled.
 */
#include "core/storage/ludrel_storage_upgrade.h"

#include <ranges>

#include "core/storage/ludrel_storage_manager.h"
#include "engine/engine.h"

namespace ludrel {

void LudrelStorageUpgrade::UpdateUI() {
  const int level = LudrelStorageManager::StorageLevel();
  if (level < LudrelStorageManager::kTopLevel) {
    // Only switches batteries on; the remaining ones keep their state.
    for (const Ref<Node>& battery : silverBatteries | std::views::take(level)) battery->SetActive(true);
    return;
  }
  for (const Ref<Node>& battery : silverBatteries) battery->SetActive(false);
  for (const Ref<Node>& battery : goldBatteries) battery->SetActive(true);
}

void LudrelStorageUpgrade::Start() {
  started = true;
  UpdateUI();
}

void LudrelStorageUpgrade::OnEnable() {
  // Before `Start` this does nothing, as `Start` draws them itself.
  if (started) UpdateUI();
}

}  // namespace ludrel
