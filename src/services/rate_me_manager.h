#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ludrel {

enum class StarType { Zero, One, Two, Three, Four, Five };

/// One star of the rate dialog.
class RateStar : public Component {
 public:
  bool StarEnabled = false;
  StarType starType = StarType::Zero;
  Ref<Image> StarImage;
  Color startColor;
  Color setColor;

  void OnClick();
  void SetColor(bool isActive);
};

/// The five-star rate dialog. High ratings go on to the platform's rating prompt, low ones to the feedback form.
class RateMeManager : public Component, public Singleton<RateMeManager> {
 public:
  static const Ref<RateMeManager>& Instanse() { return Instance(); }

  Ref<Animator> RatePopupAnimator;
  std::vector<Ref<RateStar>> StarsList;
  Ref<Button> ConfirmButton;
  Ref<Node> RateBlackPanel;
  Ref<Node> RateButtonAllert;
  int rateValue = 0;
  /// The highest rating that counts as low.
  int badValue = 3;

  void OnCreate() override;
  void OnEnable() override;

  bool isPopupShow() const;
  void ShowRatePopup();
  void SetRate(const RateStar& rs, bool onShow);
  void OnClickRate();
  void OnClickRemind();
  void OnClickCancel();
  void CloseRatePopup();
  void ShowRateAllert();
  void HideRateAllert();

 private:
  Routine ShowStars();
  void LightStars(int count);
  void Hide(Action then = {});
};

}  // namespace ludrel
