#pragma once

#include <optional>
#include <tuple>

#include "data/rolling_number.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

/// The panel under a plant that shows its cycle, its income and its eco score.
class IncomeCollectUI : public Component {
 public:
  Ref<Image> Progress;
  Ref<Image> EcoProgressPositive;
  Ref<Image> EcoProgressNegative;
  Ref<Image> EcoBack;
  Ref<Image> EcoIcon;
  Ref<Image> BackForValue;
  Sprite BackForValueLong;
  Sprite BackForValueShort;
  /// What flies from the ring to the HUD, at the ring's size.
  Sprite FlyingCoin;
  Ref<Node> ProgressParent;
  Ref<Text> Income;
  Ref<Text> EcoValue;
  Ref<Text> buildValue;
  Ref<Node> IncomeMakerVisual;
  Ref<Animator> IncomeAnimator;
  Ref<ludrel::Canvas> ProgressCanvas;

  /// Where the plant stands on the map.
  Vec2 IncomeMakerImagePosition() const;
  Ref<ludrel::Canvas> Canvas() const;

  void UpdateUI(const RollingNumber& income, const RollingNumber& incomeInSec, float progress, double ecoScore,
                int unitsCount, bool autoProgress, bool stopIndication, bool isIncomeInSec);
  void EcoSwitch(bool activate);
  /// Puts the coin's animation right after the panel was out of sight.
  void FixUI();

  void OnCreate() override;

 private:
  void UpdateCoin(bool incomeWaits, bool stopIndication);
  void UpdateEcoReadout(double ecoScore);
  void ShowIncome(const RollingNumber& amount, bool perSecond);
  void SwingCoin();
  void RestCoin();

  /// Whether eco can be seen, the sign of the score, and its whole percent.
  using EcoReadout = std::tuple<bool, int, int>;

  bool coinIsAnimating = false;
  // What the labels show, which is written again only when it changes.
  std::optional<RollingNumber> shownIncome_;
  bool shownPerSecond_ = false;
  std::optional<EcoReadout> shownEco_;
  std::optional<int> shownUnits_;
};

}  // namespace ludrel
