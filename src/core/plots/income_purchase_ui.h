/// The panels that sell something on a plot: units in Build mode, eco points in Eco mode.
#pragma once

#include <string>

#include "data/rolling_number.h"
#include "engine/scene/component.h"

namespace ludrel {

/// A price on a board that dims while the player cannot pay it, beside a gauge.
class IncomePurchaseUI : public Component {
 public:
  Ref<Text> Price;
  Ref<Image> Filler;
  Ref<Image> DisbaledImage;
  Ref<Image> coinEnable, coinDisable;

  Ref<ludrel::Canvas> Canvas() const;

 protected:
  void ShowPrice(const RollingNumber& price);
  void ShowAffordable(const RollingNumber& price);
  Ref<Node> DefaultBoard() const;
};

class IncomeBuildUI : public IncomePurchaseUI {
 public:
  Ref<Text> Count;
  Ref<Node> BuildIndicatorParent, BuildBoardParent;

  void UpdateUI(int count, const RollingNumber& price, float levelProgress);
  void UpdateBuildPossibility(const RollingNumber& price) { ShowAffordable(price); }
  /// The plot last built on looks like any other.
  void SetCurrent(bool /*current*/) {}

  void OnCreate() override;
};

class IncomeEcoUI : public IncomePurchaseUI {
 public:
  Ref<Text> Score;
  /// The time left at maximum eco. Its parent is shown only meanwhile.
  Ref<Text> counterText;
  Ref<Node> EcoIndicatorParent, EcoBoardParent;

  void UpdateUI(const RollingNumber& price, double ecoScore, const std::string& ecoTimeLeft, Color counterColor);
  void UpdateAddPossibility(const RollingNumber& price) { ShowAffordable(price); }

  void OnCreate() override;
};

}  // namespace ludrel
