#pragma once

#include <string>
#include <vector>

#include "data/bonus.h"
#include "engine/scene/scenes.h"
#include "features/shop/rewards.h"

namespace ludrel {

/// One reward listed by the plane's popup.
class PlaneBonusItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> label;
};

/// The content of the popup that a caught bonus plane opens. It draws a set of rewards each time it is shown and pays
/// them when it closes, doubled if the player watched a video.
class PlaneBonusPopup : public Component, public Singleton<PlaneBonusPopup>, public RewardSprites {
 public:
  void OnCreate() override;
  void OnEnable() override;

  void OnCancelClick();
  void OnWatchClick();
  /// Pays the set on show. Further calls pay nothing until the next showing.
  void GainPlaneBonuses();

  Builder itemPrefab;
  Ref<Node> itemsRoot;
  Ref<Text> descriptionLabel;
  std::vector<std::string> descriptionTerms;

  bool hasSuperBonus = false;
  bool x2 = false;
  Bonus::List bonuses;
  std::vector<Ref<PlaneBonusItem>> items;

 private:
  void ListBonuses();
};

}  // namespace ludrel
