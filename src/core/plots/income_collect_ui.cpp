/*
 * Draws the readouts of one plant's panel: the cycle ring, the income amount, the eco score and
 * the unit count. UpdateUI takes the current values and compares them with what the labels last
 * showed, so text is rebuilt only on a change, while fills and the eco colour are set on each
 * call. The coin has a small state of its own, swinging or at rest; OnCreate puts it to rest, and
 * FixUI plays it again from coinIsAnimating.
 */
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
  ShowIncome(isIncomeInSec ? incomeInSec : income, isIncomeInSec);
  // The ring is full while a manual plant's income waits, and also when stopIndication is set;
  // otherwise it follows the cycle, so a progress of 0.25 fills a quarter.
  Progress->fillAmount = stopIndication || (incomeWaits && !autoProgress) ? 1 : progress;
  UpdateEcoReadout(ecoScore);
  if (buildValue && shownUnits_ != unitsCount) {
    buildValue->SetText(Format(TF::Get("Plot.Units"), unitsCount));
    shownUnits_ = unitsCount;
  }
  if (!TutorialManager::finishedTutorial()) EcoSwitch(GameManager::CanEco());
}

void IncomeCollectUI::UpdateCoin(bool incomeWaits, bool stopIndication) {
  // A rotation of exactly zero counts as not swinging, whatever the flag says, so waiting income
  // starts the swing again from there. With nothing waiting and stopIndication set, the coin is
  // left as it is.
  const bool upright = IncomeAnimator->node().Rotation() == 0;
  if (incomeWaits) {
    if (!coinIsAnimating || upright) SwingCoin();
  } else if (!stopIndication && (coinIsAnimating || !upright)) {
    RestCoin();
  }
}

void IncomeCollectUI::SwingCoin() {
  IncomeAnimator->SetEnabled(true);
  // The flag below is set even when the panel is hidden and nothing is played, which lets FixUI
  // start the swing later.
  if (node().ActiveInHierarchy()) IncomeAnimator->PlayFromStart("CollectProgress");
  coinIsAnimating = true;
}

void IncomeCollectUI::RestCoin() {
  IncomeAnimator->Play("Idle");
  IncomeAnimator->SetEnabled(false);
  // UpdateCoin takes any tilt for a swing, so the angle has to be put back to zero for the coin to
  // count as resting.
  IncomeAnimator->node().SetRotation(0);
  coinIsAnimating = false;
}

void IncomeCollectUI::FixUI() {
  if (IncomeAnimator) coinIsAnimating ? SwingCoin() : RestCoin();
}

void IncomeCollectUI::UpdateEcoReadout(double ecoScore) {
  // A score of half the limit gives 0.5 on the positive bar and, after the clamp, 0 on the
  // negative one; a negative score does the reverse.
  const auto fill = static_cast<float>(ecoScore / FarmSettings::EcoScoreLimit);
  EcoProgressPositive->fillAmount = std::max(0.f, fill);
  EcoProgressNegative->fillAmount = std::max(0.f, -fill);
  EcoValue->color = ecoScore < 0 ? kBadEco : kGoodEco;
  // The key holds just what the label depends on, so a change within one whole percent writes no
  // text.
  const EcoReadout readout{GameManager::CanEco(),
                           ecoScore > 0   ? 1
                           : ecoScore < 0 ? -1
                                          : 0,
                           std::abs(static_cast<int>(ecoScore))};
  if (readout == shownEco_) return;
  shownEco_ = readout;
  const auto& [canEco, sign, percent] = readout;
  EcoValue->SetText(canEco ? Format("{0}{1}%", sign > 0 ? "+" : sign < 0 ? "-" : "", percent) : "—");
}

void IncomeCollectUI::ShowIncome(const RollingNumber& amount, bool perSecond) {
  // Writing amounts out is most of a frame's work, and most frames show what the one before did.
  if (shownIncome_ && shownIncome_->Equals(amount) && shownPerSecond_ == perSecond) return;
  Income->SetText(perSecond ? Format("{0}/{1}", amount.ToBigString(2), TF::Get("CounterIncomePerSec"))
                            : amount.ToBigString(2));
  shownIncome_ = amount;
  shownPerSecond_ = perSecond;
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
