/// The counters at the top of the screen: coins with their income per second, bucks, shares and drawings.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class ButtonActiveScript;

class ProfitUI : public Component {
 public:
  Ref<ludrel::Animator> Animator;
  Ref<Image> CoinImage, BucksImage;
  Ref<Node> CoinGoalCenter;
  Ref<Text> CoinCounter, CoinInSecondCounter, BucksCounter, SharesCounter;
  /// The rows of bucks, shares and drawings, which appear as the player comes to need them.
  Ref<Node> AdditionalParent, SharesPanel, PuzzlesPanel;
  Ref<Node> BucksAddButton, SharesAddButton;

  // The drawings counter, which the shop menu fills.
  Ref<ButtonActiveScript> PuzzleButtonScript;
  Ref<Text> PuzzleCounter;
  Ref<Image> PuzzleImageFilter, PuzzleAccountImage;
  /// One for each drawing level from Unlocked to Platinum.
  std::vector<Sprite> PuzzzleAcountingSprites;

  void UpdateUI();
  void UpdateCoinUI();
  /// Flies the coin into the counter, then hands it back to the plots' pool.
  void CatchCoin(Ref<Image> flyingCoin);
  void ShowAccountingAddButton();
  void HideAccountingAddButton();

  void Start() override;

 private:
  Routine UpdateCoinsInSecond();
  Routine FlyToCounter(Ref<Image> coin);
  void PunchCoinIcon();
};

}  // namespace ludrel
