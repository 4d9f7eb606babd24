#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace ludrel {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

/// The one finger and the back key, as of this frame.
class Input {
 public:
  static TouchPhase Phase();
  /// A finger is down.
  static bool Pressed();
  /// Where it is or last was, in screen pixels from the top left.
  static Vec2 ScreenPosition();
  static Vec2 WorldPosition();
  /// The back key went down in this frame.
  static bool BackPressed();

  /// While off, no node hears of the finger; the state above is still kept.
  static bool EventsEnabled();
  static void SetEventsEnabled(bool enabled);
  /// While set, the canvases of this order and above hear of the finger whether events are on or off, those below do
  /// not, and the game sees neither the finger nor the back key. For what covers the game as the system would.
  static void BeginModal(int sortingOrder);
  static void EndModal();
  static std::optional<int> ModalOrder();
  /// The back key went down in this frame, for what covers the game.
  static bool ModalBackPressed();
  /// How many pixels the finger moves before a scroll view takes it over.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);
  /// While on, a second finger takes over once the first has lifted; while off, it is ignored until it is put down
  /// anew.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // For the host. Events wait in a queue, and a frame takes at most one press or release.

  static void FingerDown(Vec2 pixel);
  static void FingerMove(Vec2 pixel);
  static void FingerUp(Vec2 pixel);
  static void FingerCancel();
  /// Notches of the wheel, positive towards the end of a list.
  static void Wheel(Vec2 pixel, float notches);
  static void Back();

 private:
  friend class Application;
  static void BeginFrame();
};

}  // namespace ludrel
