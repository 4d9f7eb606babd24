#pragma once

#include <string>

#include "engine/scene/component.h"
#include "features/drawings/card_grids.h"

namespace ludrel {

/// One plot type's card in the collection. A tap shows its name and level for a moment.
class CardController : public Component, public CardGrids {
 public:
  const std::string& IncomeMaker() const { return incomeMaker_; }
  void SetIncomeMaker(std::string incomeMaker);
  void UpdateSprites();
  void OnClick();

  Ref<Text> IM_Name;
  Ref<Text> IM_Level;
  /// The badge that counts the complete Platinum tiers.
  Ref<Node> PlatinumLevelImage;
  Ref<Text> PlatinumLevelText;
  Ref<Button> InfoButton;

 private:
  void ShowPlatinumTiers(const TopRun& run);
  void FadeInfo();

  std::string incomeMaker_;
};

}  // namespace ludrel
