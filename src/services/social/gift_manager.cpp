#include "services/social/gift_manager.h"

namespace ludrel {

void GiftManager::OnCreate() { SetInstance(this); }

void GiftManager::Show() {}

void GiftManager::UpdateGiftStatus(bool) {}

}  // namespace ludrel
