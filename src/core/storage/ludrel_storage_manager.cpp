/*
 * Adds the player's extras to the basic storage values of the tables, and derives the storage
 * level from the resulting share.
 */
#include "core/storage/ludrel_storage_manager.h"

#include "core/player_data.h"
#include "core/storage/ludrel_storage_upgrade.h"
#include "data/db_manager.h"

namespace ludrel {

float LudrelStorageManager::IncomeSeconds() {
  return DbManager::LudrelStorageSeconds() + PlayerData::Instance()->GetExtraStorageSeconds();
}

float LudrelStorageManager::IncomePercents() {
  return DbManager::LudrelStoragePercents() + PlayerData::Instance()->GetExtraStoragePercents();
}

// Entry `level` is the share needed to rise above that level: reaching entries 1 and 2 but not 3
// gives level 3.
int LudrelStorageManager::StorageLevel() {
  const float share = IncomePercents();
  int level = 1;
  while (level < kTopLevel && share >= DbManager::LudrelStorageBatteries()[level]) ++level;
  return level;
}

void LudrelStorageManager::UpdateUI() { storageUpgrade->UpdateUI(); }

}  // namespace ludrel
