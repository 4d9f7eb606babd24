/*
 * Turns queued finger, back and wheel input into one state per frame and into calls on nodes. The
 * platform side only adds to the queue and counters; BeginFrame takes its share, updates the phase
 * and position, and then drives the single gesture, which sends pointer events and moves scroll
 * views. The state lives in the variables of the unnamed namespace. While a modal is open the
 * phase is hidden from Phase(), yet gestures go on among the areas that HitMap leaves.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/base/log.h"
#include "engine/input/hit_map.h"
#include "engine/input/pointer_handler.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"

namespace ludrel {
namespace {

struct FingerEvent {
  TouchPhase phase;
  Vec2 pixel;
};

bool IsDown(TouchPhase phase) {
  return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

void Send(const Ref<Node>& node, void (PointerHandler::*event)()) {
  if (!node) return;
  // Guarded separately, so an ordinary exception in one handler does not keep the event from the
  // others.
  for (PointerHandler* handler : HitMap::HandlersOf(*node)) Guarded([&] { (handler->*event)(); });
}

ScrollView* ScrollViewAt(const HitMap& map, Vec2 pixel) {
  const Node* node = map.NodeAt(pixel);
  ScrollView* view = node ? node->GetInParents<ScrollView>() : nullptr;
  // A view with nothing to scroll counts as none, so a finger that wanders over it does not lose
  // its press to a drag.
  return view && view->Enabled() && view->Range() > 0 ? view : nullptr;
}

/// One touch from its press to its release, and the nodes that it concerns.
class Gesture {
 public:
  void Begin(Vec2 pixel) {
    const HitMap map;
    start_ = last_ = pixel;
    dragging_ = false;
    scrolled_ = ScrollViewAt(map, pixel);
    if (scrolled_) scrolled_->Hold();
    pressed_ = map.TargetAt(pixel);
    Hover(pressed_.get());
    Send(pressed_, &PointerHandler::OnPointerDown);
  }

  void Follow(Vec2 pixel) {
    // Once the finger is farther than the threshold from its start, the scroll view takes over the
    // touch. The pressed node gets its release at once and is forgotten, so End cannot click it.
    if (scrolled_ && !dragging_ && Distance(pixel, start_) > Input::DragThreshold()) {
      dragging_ = true;
      scrolled_->BeginDrag();
      Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp);
    }
    // Only the latest step is passed on. With a threshold of 10, moves from 0 to 6 and then 14
    // start the drag with 8, not 14.
    if (scrolled_ && dragging_) scrolled_->Drag(pixel - last_);
    Hover(dragging_ ? nullptr : HitMap().TargetAt(pixel));
    last_ = pixel;
  }

  void End(bool click) {
    if (scrolled_ && dragging_) scrolled_->EndDrag();
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    // Decided before the release is sent, because a handler of that event may change what lies
    // under the finger.
    click = click && pressed && HitMap().TargetAt(last_) == pressed.get();
    Send(pressed, &PointerHandler::OnPointerUp);
    if (click) Send(pressed, &PointerHandler::OnPointerClick);
    Hover(nullptr);
  }

 private:
  void Hover(Node* node) {
    if (hovered_ == node) return;
    // The new node is stored before any handler runs, and the old one hears its exit before the
    // new one its entry.
    Send(std::exchange(hovered_, node), &PointerHandler::OnPointerExit);
    Send(hovered_, &PointerHandler::OnPointerEnter);
  }

  Ref<Node> pressed_, hovered_;
  Ref<ScrollView> scrolled_;
  Vec2 start_, last_;
  bool dragging_ = false;
};

std::deque<FingerEvent> queue;
Gesture gesture;
TouchPhase phase = TouchPhase::None;
Vec2 position, wheelPosition;
float wheelNotches = 0;
int backsWaiting = 0, dragThreshold = 10;
bool backPressed = false, modalBackPressed = false, eventsEnabled = true, multiTouch = true;
std::optional<int> modalOrder;

/// Takes this frame's share of the queue: a press, or moves, or a release.
TouchPhase TakeEvents() {
  const bool down = IsDown(phase);
  TouchPhase taken = down ? TouchPhase::Stationary : TouchPhase::None;
  while (!queue.empty()) {
    const FingerEvent event = queue.front();
    // Moves merge into the last one, but a release waits for the next frame. A queued press, two
    // moves and a release thus take three frames: Began, Moved, Ended.
    if (taken == TouchPhase::Moved && event.phase != TouchPhase::Moved) break;
    queue.pop_front();
    // Skips a press while the finger is down, and anything but a press while it is up.
    if (down == (event.phase == TouchPhase::Began)) continue;  // Out of turn.
    // A cancel carries no place of its own, so the last position stays.
    if (event.phase != TouchPhase::Canceled) position = event.pixel;
    taken = event.phase;
    if (taken != TouchPhase::Moved) break;
  }
  return taken;
}

}  // namespace

TouchPhase Input::Phase() { return modalOrder ? TouchPhase::None : phase; }
bool Input::Pressed() { return IsDown(Phase()); }
Vec2 Input::ScreenPosition() { return position; }
Vec2 Input::WorldPosition() { return Screen::PixelsToWorld(position); }
bool Input::BackPressed() { return backPressed; }

bool Input::EventsEnabled() { return eventsEnabled; }
void Input::SetEventsEnabled(bool enabled) { eventsEnabled = enabled; }
void Input::BeginModal(int sortingOrder) { modalOrder = sortingOrder; }
void Input::EndModal() { modalOrder.reset(); }
std::optional<int> Input::ModalOrder() { return modalOrder; }
bool Input::ModalBackPressed() { return modalBackPressed; }
int Input::DragThreshold() { return dragThreshold; }
void Input::SetDragThreshold(int pixels) { dragThreshold = pixels; }
bool Input::MultiTouchEnabled() { return multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }

void Input::FingerDown(Vec2 pixel) { queue.push_back({TouchPhase::Began, pixel}); }
void Input::FingerMove(Vec2 pixel) { queue.push_back({TouchPhase::Moved, pixel}); }
void Input::FingerUp(Vec2 pixel) { queue.push_back({TouchPhase::Ended, pixel}); }
// Replaces whatever is waiting, so a press not yet taken is never seen; the cancel itself is then
// skipped as out of turn.
void Input::FingerCancel() { queue.assign(1, {TouchPhase::Canceled, {}}); }
void Input::Back() { ++backsWaiting; }

void Input::Wheel(Vec2 pixel, float notches) {
  wheelPosition = pixel;
  wheelNotches += notches;
}

void Input::BeginFrame() {
  backPressed = backsWaiting > 0 && !modalOrder;
  modalBackPressed = backsWaiting > 0 && modalOrder;
  // One back press is used per frame; two at once reach two successive frames.
  backsWaiting = std::max(backsWaiting - 1, 0);

  phase = TakeEvents();
  if (phase == TouchPhase::Began) gesture.Begin(position);
  if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) gesture.Follow(position);
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) gesture.End(phase == TouchPhase::Ended);

  // The notches are cleared even when no view is under the pointer, so they cannot scroll one
  // later.
  if (const float notches = std::exchange(wheelNotches, 0); notches != 0) {
    if (ScrollView* view = ScrollViewAt(HitMap(), wheelPosition)) view->Wheel(notches);
  }
}

}  // namespace ludrel
