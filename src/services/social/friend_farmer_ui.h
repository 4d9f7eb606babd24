#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// A plot's panel in the friends mode: how many friend farmers work there.
class FriendFarmerUI : public Component {
 public:
  Ref<Text> Count;
  Ref<Image> Filler;
  Ref<Image> ZerroFriend;
  Ref<Image> NotZerroFriend;

  /// The canvas on the panel's own object.
  Ref<ludrel::Canvas> Canvas();
  void UpdateUI(int count);

 private:
  Ref<ludrel::Canvas> canvas;
};

}  // namespace ludrel
