#include "core/plots/income_collect_ui.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

/// How far above its panel the ring is drawn, so that no neighbouring plant covers it.
constexpr int kProgressOrder = 5;
constexpr Color kGoodEco{0, 0.4f, 0};
constexpr Color kBadEco{1, 0, 0};

}  // namespace

void IncomeCollectUI::OnCreate() {
  ProgressCanvas = ProgressParent->Get<ludrel::Canvas>();
  if (!ProgressCanvas) ProgressCanvas = ProgressParent->Add<ludrel::Canvas>();
  ProgressCanvas->overrideSorting = true;
  ProgressCanvas->sortingOrder = Canvas()->sortingOrder + kProgressOrder;
  if (IncomeAnimator) RestCoin();
}

Vec2 IncomeCollectUI::IncomeMakerImagePosition() const { return IncomeMakerVisual->Position(); }

Ref<Canvas> IncomeCollectUI::Canvas() const { return node().Get<ludrel::Canvas>(); }

void IncomeCollectUI::UpdateUI(const RollingNumber& income, const RollingNumber& incomeInSec, float progress,
                               double ecoScore, int unitsCount, bool autoProgress, bool stopIndication,
                               bool isIncomeInSec) {
  const bool incomeWaits = !income.IsZero();
  if (IncomeAnimator) UpdateCoin(incomeWaits, stopIndication);
  Income->SetText(isIncomeInSec ? Format("{0}/{1}", incomeInSec.ToBigString(2), TF::Get("CounterIncomePerSec"))
                                : income.ToBigString(2));
  Progress->fillAmount = stopIndication || (incomeWaits && !autoProgress) ? 1 : progress;
  UpdateEcoReadout(ecoScore);
  if (buildValue) buildValue->SetText(Format(TF::Get("Plot.Units"), unitsCount));
  if (!TutorialManager::finishedTutorial()) EcoSwitch(GameManager::CanEco());
}

void IncomeCollectUI::UpdateCoin(bool incomeWaits, bool stopIndication) {
  const bool upright = IncomeAnimator->node().Rotation() == 0;
  if (incomeWaits) {
    if (!coinIsAnimating || upright) SwingCoin();
  } else if (!stopIndication && (coinIsAnimating || !upright)) {
    RestCoin();
  }
}

void IncomeCollectUI::SwingCoin() {
  IncomeAnimator->SetEnabled(true);
  if (node().ActiveInHierarchy()) IncomeAnimator->PlayFromStart("CollectProgress");
  coinIsAnimating = true;
}

void IncomeCollectUI::RestCoin() {
  IncomeAnimator->Play("Idle");
  IncomeAnimator->SetEnabled(false);
  IncomeAnimator->node().SetRotation(0);
  coinIsAnimating = false;
}

void IncomeCollectUI::FixUI() {
  if (IncomeAnimator) coinIsAnimating ? SwingCoin() : RestCoin();
}

void IncomeCollectUI::UpdateEcoReadout(double ecoScore) {
  const auto fill = static_cast<float>(ecoScore / FarmSettings::EcoScoreLimit);
  EcoProgressPositive->fillAmount = std::max(0.f, fill);
  EcoProgressNegative->fillAmount = std::max(0.f, -fill);
  const char* sign = ecoScore > 0 ? "+" : ecoScore < 0 ? "-" : "";
  EcoValue->color = ecoScore < 0 ? kBadEco : kGoodEco;
  EcoValue->SetText(GameManager::CanEco() ? Format("{0}{1}%", sign, std::abs(static_cast<int>(ecoScore))) : "—");
}

void IncomeCollectUI::EcoSwitch(bool activate) {
  for (const Ref<Image>& image : {EcoBack, EcoIcon, EcoProgressNegative, EcoProgressPositive}) {
    if (image) image->SetEnabled(activate);
  }
  if (EcoValue) EcoValue->SetEnabled(activate);
  if (BackForValue && BackForValueLong && BackForValueShort) {
    BackForValue->sprite = activate ? BackForValueLong : BackForValueShort;
  }
}

}  // namespace ludrel
