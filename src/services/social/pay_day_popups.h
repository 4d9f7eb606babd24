/// The two popups at the end of the friend farmers' pay week.
#pragma once

#include "shell/popups/farm_popup.h"

namespace ludrel {

/// Offers the video that pays the farmers for another week. Without it they all go home.
class PayDayExtendPopup : public FarmPopup {
 public:
  void OnClick() override;
  void OnCloseClick() override;
};

/// Confirms the new week, and leads on to hiring more friends.
class PayDayPostPopup : public FarmPopup {
 public:
  void OnClick() override;
  void OnCloseClick() override;
};

}  // namespace ludrel
