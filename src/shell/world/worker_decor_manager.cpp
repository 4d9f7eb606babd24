#include "shell/world/worker_decor_manager.h"

namespace ludrel {

void WorkerDecorManager::ReInitPositions() {}

void WorkerDecorManager::OnCreate() { SetInstance(this); }

void WorkerDecorManager::RunWorker() {}

void WorkerDecorManager::Hide() {}

void WorkerDecorManager::UpdateFarmMode() {}

}  // namespace ludrel
