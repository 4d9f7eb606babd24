/*
 * Starts one endless routine that refreshes the lock state of the registered shop slots about once
 * a second, skipping the work while the menu is not shown.
 */
#include "features/shop/main_menu_updater.h"

#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"

namespace ludrel {

void MainMenuUpdater::Start() { StartRoutine(UpdateLocks()); }

Routine MainMenuUpdater::UpdateLocks() {
  while (true) {
    if (MainMenuManager::mainMenuShow) {
      for (const auto& slot : BuyItemController::Controllers) slot->UpdateLockedStatus();
    }
    co_await Seconds(waitUpdate);
  }
}

}  // namespace ludrel
