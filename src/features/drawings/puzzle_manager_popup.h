#pragma once

#include "shell/popups/farm_popup.h"

namespace ludrel {

/// The popup around the drawings screen. Closing it lets a waiting tutorial bonus show.
class PuzzleManagerPopup : public FarmPopup {
 public:
  void OnCloseClick() override;
};

}  // namespace ludrel
