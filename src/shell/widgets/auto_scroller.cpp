/*
 * Runs one pass of fade in, wait, scroll, wait and fade out as a single routine. Update starts a
 * pass whenever scrollInProgress is false, and the routine holds that flag while it works.
 * Enabling and disabling both rewind, so a pass always begins with a transparent text at the top.
 */
#include "shell/widgets/auto_scroller.h"

#include "engine/engine.h"

namespace ludrel {

// The position runs from 1 at the top to 0 at the end.
bool AutoScroller::endOfscroll() const { return scroll->VerticalPosition() < 0.001f; }

void AutoScroller::OnEnable() { Rewind(); }

void AutoScroller::OnDisable() { Rewind(); }

void AutoScroller::Update() {
  if (!scrollInProgress) StartRoutine(Scroll());
}

void AutoScroller::Rewind() {
  // A stopped routine can't clear the flag itself, so the next line must, or Update would never
  // start another pass.
  StopAllRoutines();
  scrollInProgress = false;
  if (contentText) contentText->color.a = 0;
  if (scroll) scroll->SetVerticalPosition(1);
}

Routine AutoScroller::Scroll() {
  scrollInProgress = true;
  contentText->color.a = 0;
  scroll->SetVerticalPosition(1);
  while (contentText->color.a < 0.99f) {
    contentText->color.a = Clamp01(contentText->color.a + speedFade * Time::Delta());
    co_await NextFrame();
  }
  contentText->color.a = 1;
  co_await Seconds(autoRepeatDelay);

  // A text that fits its view has no end to scroll to.
  while (!endOfscroll() && scroll->Range() > 0) {
    // At 0.1 a whole text takes ten seconds, whatever its length.
    scroll->SetVerticalPosition(scroll->VerticalPosition() - speedScroll * Time::Delta());
    co_await NextFrame();
  }
  scroll->SetVerticalPosition(0);
  co_await Seconds(autoRepeatDelay);

  while (contentText->color.a > 0.001f) {
    contentText->color.a = Clamp01(contentText->color.a - speedFade * Time::Delta());
    co_await NextFrame();
  }
  // Without autoRepeat the flag stays set, which keeps Update from starting again until a rewind.
  scrollInProgress = !autoRepeat;
}

}  // namespace ludrel
