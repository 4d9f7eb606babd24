/*
 * Looks up the scroll view on first use and keeps it; without one, restarting does nothing.
 */
#include "shell/widgets/scroll_restarter.h"

#include "engine/engine.h"

namespace ludrel {

void ScrollRestarter::RestartScroller() {
  if (!view_) view_ = node().Get<ScrollView>();
  if (!view_) return;
  view_->SetHorizontalPosition(0);
  view_->SetVerticalPosition(0);
}

}  // namespace ludrel
