#pragma once

#include "engine/scene/component.h"

namespace ludrel {

/// The gift popup's inbox and send list. It also holds the places on the HUD to which every reward's icon flies.
class GiftManager : public Component, public Singleton<GiftManager> {
 public:
  Ref<Node> addUnitsObj;
  Ref<Node> skipTimeObj;
  Ref<Node> newCardObj;
  Ref<Node> addSharesObj;
  Ref<Node> addDrawingsObj;
  Ref<Node> addBucksObj;
  Ref<Node> multiplySharesObj;
  Ref<Node> addEcoObj;
  Ref<Node> addCoinsObj;
  /// The alert mark on the HUD's friends button.
  Ref<Node> FBFriendButtonAllert;
  /// The HUD layer in which an opened gift's icon flies.
  Ref<Node> UITransform;

  void OnCreate() override;

  void Show();
  void UpdateGiftStatus(bool showAnimation);
};

}  // namespace ludrel
