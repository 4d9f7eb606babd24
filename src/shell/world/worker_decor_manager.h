#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/farm_mode.h"
#include "engine/scene/component.h"

namespace ludrel {

class IncomeMaker;

/// The small figure with a friend's picture that now and then walks across the farm while friend farmers are paid. On
/// its way it moves into the panel of the nearest plot, so that it passes in front of the plant or behind it.
class WorkerDecorManager : public Component, public Singleton<WorkerDecorManager> {
 public:
  /// All but the first are also the names of the figure's animator states.
  enum class WorkerDirection { None, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight, Right, TopRight };
  using Route = std::vector<Ref<Node>>;

  /// By area, in world units.
  static inline std::map<int, Vec2> IncomeMakersPositions;

  std::array<Route, 4> Routes;
  Ref<Canvas> WorkerCanvas;
  /// World units a second.
  float MovementSpeed = 0.25f;
  Ref<Node> DecorWorker;
  Ref<Image> FriendAvatar;
  Ref<Animator> DecorWorkerAnimator;
  bool IsRunning = false;

  /// Notes where the plots stand.
  static void ReInitPositions();
  /// For a step in world units, y up.
  static WorkerDirection Facing(Vec2 step);

  void OnCreate() override;

  /// Walks one of the routes out and back.
  void RunWorker();
  void Show();
  void Hide();
  /// Ends the walk for a harvest or a reset; otherwise moves the figure to the panel of the current mode.
  void UpdateFarmMode();
  /// Takes the figure out of whichever plant holds it. Call it before a plant is destroyed.
  void Park();

 private:
  Routine Walk(Route route);
  Routine WalkTo(Vec2 point);
  void Place(Vec2 position);
  void EnterNearestPlot();
  void Enter(Ref<IncomeMaker> plot);

  Vec2 position;
  Ref<IncomeMaker> lastIncomeMaker;
  /// The mode whose panel holds the figure.
  FarmMode enteredMode = FarmMode::Collect;
};

}  // namespace ludrel
