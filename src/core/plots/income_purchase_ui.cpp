/*
 * Fills in the build and eco panels, which share one way of showing a price and whether the player
 * can pay it. A full update writes the price and then sets the dimming; when only the player's
 * money changes, the dimming is redone alone.
 */
#include "core/plots/income_purchase_ui.h"

#include "core/game_manager.h"
#include "core/plots/plot_price.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "shell/tf.h"

namespace ludrel {

Ref<Canvas> IncomePurchaseUI::Canvas() const { return node().Get<ludrel::Canvas>(); }

Ref<Node> IncomePurchaseUI::DefaultBoard() const { return node().Find("EnabledImage"); }

void IncomePurchaseUI::ShowPrice(const RollingNumber& price) {
  Price->SetText(price.ToBigString(2));
  ShowAffordable(price);
}

void IncomePurchaseUI::ShowAffordable(const RollingNumber& price) {
  const bool affordable = CanPay(price);
  DisbaledImage->color.a = affordable ? 0 : 0.39f;
  // The coin pictures are optional, and are switched only when both are set.
  if (!coinEnable || !coinDisable) return;
  coinEnable->SetEnabled(affordable);
  coinDisable->SetEnabled(!affordable);
}

void IncomeBuildUI::OnCreate() {
  // A panel without a board of its own falls back on the shared one, so that OnBuildAnim has
  // something to pulse.
  if (!BuildBoardParent) BuildBoardParent = DefaultBoard();
}

void IncomeBuildUI::UpdateUI(int count, const RollingNumber& price, float levelProgress) {
  Count->SetText(Format(TF::Get("Plot.Units"), count));
  ShowPrice(price);
  Filler->fillAmount = levelProgress;
}

void IncomeEcoUI::OnCreate() {
  if (!EcoBoardParent) EcoBoardParent = DefaultBoard();
}

void IncomeEcoUI::UpdateUI(const RollingNumber& price, double ecoScore, const std::string& ecoTimeLeft,
                           Color counterColor) {
  // Only a score above zero needs a sign added; a negative one brings its own.
  Score->SetText(Format("{0}{1}%", ecoScore > 0 ? "+" : "", ecoScore));
  ShowPrice(price);
  // The gauge is empty at minus the limit. If the limit were 50, a score of 0 would fill half.
  Filler->fillAmount = static_cast<float>((FarmSettings::EcoScoreLimit + ecoScore) / 100);
  counterText->node().Parent()->SetActive(GameManager::MaxEco());
  counterText->color = counterColor;
  counterText->SetText(ecoTimeLeft);
}

}  // namespace ludrel
