/// Sends the scroll view on its object back to position zero whenever it appears.
#pragma once

#include "engine/scene/component.h"

namespace ludrel {

class ScrollRestarter : public Component {
 public:
  void RestartScroller();

  void OnEnable() override { RestartScroller(); }

 private:
  Ref<ScrollView> view_;
};

}  // namespace ludrel
