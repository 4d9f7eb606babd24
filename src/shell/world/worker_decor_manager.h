#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// The small figure with a friend's picture that now and then walks across the farm while friend farmers are paid.
class WorkerDecorManager : public Component, public Singleton<WorkerDecorManager> {
 public:
  Ref<Canvas> WorkerCanvas;
  Ref<Node> DecorWorker;
  Ref<Image> FriendAvatar;
  bool IsRunning = false;

  /// Notes where the plots stand, so that the figure passes in front of them or behind them.
  static void ReInitPositions();

  void OnCreate() override;

  void RunWorker();
  void Hide();
  void UpdateFarmMode();
};

}  // namespace ludrel
