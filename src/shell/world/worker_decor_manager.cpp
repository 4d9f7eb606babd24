/*
 * Walks a small figure along a random route and back, and hands it on the way to the panel of the
 * nearest unlocked plot. RunWorker starts Walk, which refreshes the plot positions and runs WalkTo
 * for each leg; WalkTo moves the figure frame by frame through Place. The world position is kept
 * in a field, so that Park and Enter can change the figure's parent and put it back where it was.
 * UpdateFarmMode ends the walk or changes the panel when the mode changes.
 */
#include "shell/world/worker_decor_manager.h"

#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "core/plots/income_collect_ui.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "shell/scene_loader.h"

namespace ludrel {

void WorkerDecorManager::ReInitPositions() {
  IncomeMakersPositions.clear();
  for (const IncomeMaker* plot : GameManager::Plots()) {
    // A locked plot, or one without a panel, is noted at the position of its node.
    const Ref<IncomeCollectUI> panel = plot->Unlocked ? plot->IncomeUI->CollectPanel() : nullptr;
    IncomeMakersPositions[plot->Area] = panel ? panel->IncomeMakerImagePosition() : plot->node().Position();
  }
}

WorkerDecorManager::WorkerDirection WorkerDecorManager::Facing(Vec2 step) {
  using enum WorkerDirection;
  constexpr WorkerDirection kClockwise[] = {Bottom,   BottomLeft, Left,        TopLeft, Top,
                                            TopRight, Right,      BottomRight, Bottom};
  const float degrees = std::atan2(step.x, step.y) * 180 / kPi;
  // The angle runs clockwise from up, and each direction takes the 45 degrees around it. Down is
  // both -180 and 180, so Bottom stands at both ends. A step of (1, 0) gives 90 degrees, then
  // ceil(5.5) = 6, which is Right; a zero step gives Top.
  return kClockwise[static_cast<int>(std::ceil((degrees + 157.5f) / 45))];
}

void WorkerDecorManager::OnCreate() {
  if (Instance()) Destroy(Instance()->node());
  SetInstance(this);
  DecorWorkerAnimator->speed = MovementSpeed / 3;
  Hide();
}

void WorkerDecorManager::RunWorker() {
  StartRoutine(Walk(Routes.at(Random::Range(0, static_cast<int>(Routes.size())))));
}

void WorkerDecorManager::Show() {
  lastIncomeMaker = nullptr;
  DecorWorker->SetActive(true);
}

void WorkerDecorManager::Hide() {
  lastIncomeMaker = nullptr;
  // This must come before the figure is switched off, since the animator is played only while
  // active.
  if (DecorWorkerAnimator->node().ActiveInHierarchy()) DecorWorkerAnimator->Play("WorkerIdle");
  DecorWorker->SetActive(false);
  Park();
}

void WorkerDecorManager::Park() {
  WorkerCanvas->overrideSorting = true;
  DecorWorker->SetParent(node());
  // Place reads the scale of the parent, so it has to follow SetParent.
  Place(position);
}

void WorkerDecorManager::UpdateFarmMode() {
  if (GameManager::Mode == FarmMode::Harvest || SceneLoader::resetInProgress) {
    Hide();
    IsRunning = false;
    StopAllRoutines();
  } else if (lastIncomeMaker) {
    Park();
    // A running WalkTo may notice the new mode and enter the panel before this delay is over.
    GameManager::Instance()->InvokeWithDelay({this, [this] { Enter(lastIncomeMaker); }}, GameManager::wait05Second);
  }
}

Routine WorkerDecorManager::Walk(Route route) {
  if (GameManager::Mode == FarmMode::Harvest) co_return;
  IsRunning = true;
  Show();
  // With fewer than three points the figure is hidden again without a step.
  if (route.size() >= 3) {
    ReInitPositions();  // The plots may have come from a save, and the window may have changed its shape.
    Place(route.front()->Position());
    for (size_t point = 1; point < route.size(); ++point) co_await WalkTo(route[point]->Position());
    // The index is unsigned, so it is tested before it is lowered: a route of four points goes
    // back through 2, 1 and 0.
    for (size_t point = route.size() - 1; point-- > 0;) co_await WalkTo(route[point]->Position());
  }
  IsRunning = false;
  Hide();
}

Routine WorkerDecorManager::WalkTo(Vec2 point) {
  // A leg stops just short of its point, so the next one starts from the place reached, without a
  // jump.
  const Vec2 start = position;
  const float distance = Distance(start, point);
  const std::string facing = ToString(Facing(point - start));
  EnterNearestPlot();
  for (float progress = 0; progress < 1;) {
    // A change of mode hides the panel that holds the figure, and its return restarts the animator.
    if (enteredMode != GameManager::Mode) Enter(lastIncomeMaker);
    if (DecorWorker->ActiveInHierarchy()) DecorWorkerAnimator->Play(facing);
    Place(Lerp(start, point, progress));
    // At a speed of 0.25 a leg of one unit takes four seconds. A leg of no length ends after one
    // frame instead of dividing by zero.
    progress = distance > 0 ? progress + Time::Delta() * MovementSpeed / distance : 1;
    co_await EndOfFrame();
  }
}

/// The figure keeps its own size while the panel around it springs open.
void WorkerDecorManager::Place(Vec2 world) {
  position = world;
  const Vec2 around = DecorWorker->Parent()->Scale();
  // The inverse of the parent's scale cancels it, 2 under a parent at 0.5. Zero has no inverse, so
  // then the position is just remembered for a later call.
  if (around.x == 0 || around.y == 0) return;
  DecorWorker->SetScale({1 / around.x, 1 / around.y}).SetPosition(position);
}

void WorkerDecorManager::EnterNearestPlot() {
  IncomeMaker* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const auto& [area, place] : IncomeMakersPositions) {
    IncomeMaker* plot = GameManager::GetIncomeMaker(area);
    if (!plot || !plot->Unlocked || Distance(place, position) >= least) continue;
    nearest = plot;
    least = Distance(place, position);
  }
  Enter(nearest);
}

void WorkerDecorManager::Enter(Ref<IncomeMaker> plot) {
  // A delayed call that arrives after Hide ends here.
  if (!plot || !DecorWorker->ActiveSelf()) return;
  lastIncomeMaker = plot;
  enteredMode = GameManager::Mode;
  // The flag says whether the figure stands below the plot. The area must have been noted by
  // ReInitPositions, because at throws for an unknown key.
  plot->IncomeUI->InsertDecorWorker(DecorWorker, position.y < IncomeMakersPositions.at(plot->Area).y);
  Place(position);
}

}  // namespace ludrel
