/*
 * Plays a plot's short effects, supplies the coins that fly to the HUD, and sets the drawing order
 * of the worker and the panels. Most effects do nothing when their panel or animator is absent.
 * The coin pool and the recorded canvas order are shared by all plots, so a call on one plot
 * changes what the next one finds.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/plots/income_collect_ui.h"
#include "core/plots/income_maker_ui.h"
#include "core/plots/income_purchase_ui.h"
#include "core/plots/panel_motion.h"
#include "engine/engine.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

void PulsePanel(const Ref<Node>& board, const Ref<Node>& indicator) {
  if (board) Pulse(*board);
  if (indicator) Pulse(*indicator);
}

}  // namespace

// Switching the node off first lets a burst that is still showing start again.
void IncomeMakerUI::BurstStars() { StarExplosion->SetActive(false).SetActive(true); }

void IncomeMakerUI::StartParticle(Ref<ParticleSystem> partSyst, int row) {
  if (!partSyst) return;
  partSyst->row = row;
  // The cap grows with each call while the system plays, 1, 2, 3 and so on, leaving room for the
  // new particle beside the earlier ones. Once it has stopped, the cap returns to 1.
  partSyst->maxParticles = partSyst->IsPlaying() ? partSyst->maxParticles + 1 : 1;
  partSyst->Emit(1);
}

void IncomeMakerUI::PlayPlantState(const std::string& prefix, const std::string& type) {
  // The state name joins both parts, as in "Collect_Coal2".
  if (!type.empty() && PlantAnimator) PlantAnimator->PlayFromStart(prefix + type);
}

void IncomeMakerUI::OnCollectAnim(const std::string& type) {
  if (!type.empty() && PlantAnimator && TouchLightAnimator) TouchLightAnimator->PlayFromStart("TouchLight");
  PlayPlantState("Collect_", type);
}

void IncomeMakerUI::OnPreHarvestAnim(const std::string& type) { PlayPlantState("PreHarvest_", type); }

void IncomeMakerUI::OnHarvestAnim(const std::string& type) { PlayPlantState("Harvest_", type); }

void IncomeMakerUI::OnBuildAnim() {
  if (buildPanel) PulsePanel(buildPanel->BuildBoardParent, buildPanel->BuildIndicatorParent);
}

void IncomeMakerUI::OnEcoAnim() {
  if (ecoPanel) PulsePanel(ecoPanel->EcoBoardParent, ecoPanel->EcoIndicatorParent);
}

Ref<Image> IncomeMakerUI::CreateFlyingCoin() {
  if (!collectPanel_) return nullptr;
  const Node& ring = collectPanel_->Progress->node();
  Node& counters = UIManager::Instance()->Accounting->node();
  // Coins that were destroyed while pooled are dropped, so the front one can be used.
  std::erase_if(FlyingCoinsPool, [](const Ref<Image>& coin) { return !coin; });
  if (FlyingCoinsPool.empty()) {
    // A new coin passes through the pool as well, so both cases continue alike. Only here does it
    // take the ring's size.
    FlyingCoinsPool.push_back(counters.AddChild("FlyingCoin").Sized(ring.Size()).Add<Image>(collectPanel_->FlyingCoin));
  }
  Ref<Image> coin = FlyingCoinsPool.front();
  FlyingCoinsPool.erase(FlyingCoinsPool.begin());
  coin->node().SetPosition(ring.Position() + Vec2(Random::Cosmetic(-0.5f, 0.5f), Random::Cosmetic(-0.5f, 1)));
  coin->SetEnabled(true);
  return coin;
}

void IncomeMakerUI::InsertDecorWorker(Ref<Node> workerTransform, bool front) {
  if (Locked()) return;
  const auto order = [front](Node& node) { front ? node.SetAsLastSibling() : node.SetAsFirstSibling(); };
  // The worker's canvas gives up its own sorting, so that the sibling order set below decides what
  // covers it.
  WorkerDecorManager::Instance()->WorkerCanvas->overrideSorting = false;
  if (const Ref<Node> panel = PanelOf(GameManager::Mode)) {
    workerTransform->SetParent(*panel);
    order(*panel);  // The plant's picture is the panel's sibling.
  }
  // Without a panel for the mode, the worker is only reordered under its present parent.
  order(*workerTransform);
}

void IncomeMakerUI::RecordCanvasOrder() const {
  // Zero means not yet recorded. The first plot to get here sets the value for all, and its plant
  // must be bound by then.
  if (initialCanvasOrder == 0) initialCanvasOrder = collectPanel_->Canvas()->sortingOrder;
}

void IncomeMakerUI::AddToCanvasOrder(int orderAddition) {
  // Panels already raised by one are not raised again: from 5 they go to 6, and a second call
  // stops here.
  if (Locked() || collectPanel_->Canvas()->sortingOrder == initialCanvasOrder + 1) return;
  RecordCanvasOrder();
  for (const Ref<Node>& panel : ModePanels()) panel->Get<Canvas>()->sortingOrder += orderAddition;
}

void IncomeMakerUI::ResetCanvasOrder() {
  if (Locked()) return;
  RecordCanvasOrder();
  for (const Ref<Node>& panel : ModePanels()) panel->Get<Canvas>()->sortingOrder = initialCanvasOrder;
}

}  // namespace ludrel
