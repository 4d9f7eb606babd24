/*
 * Binds a plant to the plot's view and shows whichever of its four panels fits the farm's mode.
 * InstantiateIncome leaves a new plant in the game controller's incomeModels; UpdateType takes it
 * out and looks up its panels, and until a first plant is bound the updates meant for them are
 * skipped. The unlock panel holds the locked state, which SetMode, DisableUI and EnableUI all
 * consult. DisableUI notes what it switches off, for Restore to bring back.
 */
#include "core/plots/income_maker_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_collect_ui.h"
#include "core/plots/income_purchase_ui.h"
#include "core/plots/income_unlock_ui.h"
#include "core/plots/panel_motion.h"
#include "data/income_maker_economy.h"
#include "engine/engine.h"
#include "services/social/friend_farmer_ui.h"
#include "shell/quality_manager.h"
#include "shell/world/worker_decor_manager.h"

namespace ludrel {
namespace {

// The key of a waiting plant, such as "Coal2(Clone)". InstantiateIncome erases by the node's own
// name, so the two must agree.
std::string PlantName(const std::string& type) { return type + "(Clone)"; }

Ref<Node> NodeOf(const Ref<Component>& component) { return component ? &component->node() : nullptr; }

}  // namespace

std::string IncomeMakerUI::TemplatePath(const std::string& quality, const std::string& type) {
  return "Plants/" + quality + "/" + type;
}

bool IncomeMakerUI::PlantWaits(const std::string& type) {
  const auto& waiting = GameManager::Instance()->incomeModels;
  // An entry whose plant is null does not count as waiting.
  return waiting.contains(PlantName(type)) && waiting.at(PlantName(type));
}

void IncomeMakerUI::InstantiateIncome(const std::string& type) {
  auto& waiting = GameManager::Instance()->incomeModels;
  if (plant_) waiting.erase(plant_->Name());
  // InsertDecorWorker may have made the worker a child of one of this plant's panels, so it is
  // parked before the plant is destroyed.
  if (plant_) WorkerDecorManager::Instance()->Park();
  Destroy(plant_);
  plant_ = Templates::Instantiate(TemplatePath(QualityManager::Quality(), type), node());
  // There is one entry for each kind, so a plant has to be bound before another of its kind is
  // made.
  waiting[PlantName(type)] = plant_;
}

void IncomeMakerUI::UpdateType(const std::string& type, bool setActive) {
  GameManager& game = *GameManager::Instance();
  const Ref<Node> plant = PlantWaits(type) ? game.incomeModels.at(PlantName(type)) : nullptr;
  // The entry goes even if its plant is null. A second call for the same type then finds nothing
  // and leaves the bound panels alone.
  game.incomeModels.erase(PlantName(type));
  if (!plant) return;
  plant->SetActive(setActive);
  collectPanel_ = plant->GetInChildren<IncomeCollectUI>();
  buildPanel = plant->GetInChildren<IncomeBuildUI>();
  friendFarmerPanel = plant->GetInChildren<FriendFarmerUI>();
  ecoPanel = plant->GetInChildren<IncomeEcoUI>();
  InitSubstrate(type);
  // ShowOnly works on the panels bound just above. In other modes they stay as the plant brought
  // them until SetMode runs.
  if (GameManager::Mode == FarmMode::Collect || GameManager::Mode == FarmMode::Build) {
    ShowOnly(PanelOf(GameManager::Mode));
  }
  PlantAnimator = plant->Get<Animator>();
  game.DisableAllIncomeMakers();
  game.EnableAllIncomeMakers(false);
}

void IncomeMakerUI::InitSubstrate(const std::string& type) {
  // A drawing entry without pieces does not count; the ground is coloured only once some drawing
  // has at least one.
  const auto hasPieces = [](const auto& kind) { return !kind.second.empty(); };
  const auto& drawings = PlayerData::Instance()->GainedDrawings;
  if (!type.empty() && std::any_of(drawings.begin(), drawings.end(), hasPieces)) UnlockPanel->UpdateSubstrate(type);
}

void IncomeMakerUI::Init(bool unlocked, const IncomeMakerEconomy& economy) {
  Restore();  // A harvest restarts the farm under a popup, with the view still out of sight.
  // This sets the locked state that SetMode tests below, so it has to come first.
  UnlockPanel->Init(unlocked, economy.MoneyToUnlock, economy.CurrencyToUnlock);
  if (unlocked) {
    SetMode(GameManager::Mode);
  } else {
    UnlockPanel->node().SetActive(true);
    // The unlock panel hides the price of an unlocked plot and does not show it again by itself,
    // so a plot that is locked anew needs this.
    UnlockPanel->ShowPrice(true);
    // White clears the colour of an earlier plant's drawing level. After the next unlock,
    // UpdateUnlockPossibility reads white as a ground without such a colour.
    UnlockPanel->ImpossibleImage->color = Color::White();
    ShowOnly(nullptr);
  }
  StarExplosion->Get<ParticleSystem>()->simulationSpeed = 3;
}

bool IncomeMakerUI::Locked() const { return !UnlockPanel->Unlocked(); }

std::vector<Ref<Node>> IncomeMakerUI::ModePanels() const {
  // Panels are null before a plant is bound, so callers get only those that exist.
  std::vector<Ref<Node>> panels{NodeOf(collectPanel_), NodeOf(buildPanel), NodeOf(ecoPanel), NodeOf(friendFarmerPanel)};
  std::erase_if(panels, [](const Ref<Node>& panel) { return !panel; });
  return panels;
}

Ref<Node> IncomeMakerUI::PanelOf(FarmMode mode) const {
  switch (mode) {
    case FarmMode::Collect:
    case FarmMode::Recycle:
      return NodeOf(collectPanel_);
    case FarmMode::Build:
      return NodeOf(buildPanel);
    case FarmMode::Eco:
      return NodeOf(ecoPanel);
    case FarmMode::AddFriendFarmers:
      return NodeOf(friendFarmerPanel);
    default:
      return nullptr;
  }
}

// Passing null hides every panel.
void IncomeMakerUI::ShowOnly(const Ref<Node>& shown) {
  for (const Ref<Node>& panel : ModePanels()) {
    panel->SetActive(panel == shown);
    std::erase(disabledObjects, panel);  // EnableUI must not bring back the panel of a mode that has been left.
  }
}

void IncomeMakerUI::SetMode(FarmMode mode) {
  // This runs for locked plots too, because whether they look affordable depends on the mode.
  UnlockPanel->UpdateUnlockPossibility();
  if (Locked() || mode == FarmMode::GoogleActivity) return;
  // The controller wakes no view during a harvest, and the plant has to move then.
  if (mode == FarmMode::Harvest) EnableUI();

  // Harvest and X2 borrow the collect panel but hide its progress part, which leaves the plant to
  // be seen by itself.
  const bool plantAlone = mode == FarmMode::Harvest || mode == FarmMode::X2;
  const Ref<Node> panel = PanelOf(plantAlone ? FarmMode::Collect : mode);
  ShowOnly(panel);
  // Either the mode has no panel or no plant is bound; past this point a collect mode can rely on
  // collectPanel_.
  if (!panel) return;
  if (mode == FarmMode::Build || mode == FarmMode::Eco) {
    PopIn(*panel);
  } else if (mode == FarmMode::AddFriendFarmers) {
    // A punch still running is finished first, so that the new one does not start from a
    // half-changed scale.
    Tween::Complete(*panel);
    Tween::On(*panel).PunchScale({0.5f, 0.5f}, 0.25f, 10, 1);
  } else {
    collectPanel_->ProgressParent->SetActive(!plantAlone);
    collectPanel_->Progress->SetEnabled(mode != FarmMode::Harvest);
    collectPanel_->Income->SetEnabled(mode != FarmMode::Harvest);
    if (!plantAlone) collectPanel_->FixUI();
  }
}

void IncomeMakerUI::Unlock() {
  // The state must change before SetMode, which returns early for a locked plot.
  UnlockPanel->SetUnlocked(true);
  SetMode(GameManager::Mode);
  BurstStars();
}

// The mode panels stay as they are here; Init hides them when it sets the plot up as locked.
void IncomeMakerUI::Lock() {
  UnlockPanel->SetUnlocked(false);
  BurstStars();
}

void IncomeMakerUI::DisableUI() {
  if (disabled_ || Locked()) return;
  disabled_ = true;
  for (Animator* animator : node().GetAllInChildren<Animator>(false)) {
    // An animator that was already off is not noted, so Restore will not wake it. The same holds
    // for inactive panels below.
    if (!animator->Enabled()) continue;
    disabledAnimators.emplace_back(animator, animator->CurrentState());
    animator->SetEnabled(false);
  }
  std::vector<Ref<Node>> panels = ModePanels();
  panels.push_back(UnlockPanel->node());
  for (const Ref<Node>& panel : panels) {
    if (panel->ActiveSelf()) disabledObjects.push_back(panel->SetActive(false));
  }
}

bool IncomeMakerUI::EnableUI() {
  // A plot that was locked while disabled stays so until Init, which calls Restore directly.
  if (!disabled_ || Locked()) return false;
  Restore();
  return true;
}

void IncomeMakerUI::Restore() {
  // The exchange empties the list before the loop, so nothing is restored twice. Panels destroyed
  // in the meantime are skipped.
  for (const Ref<Node>& panel : std::exchange(disabledObjects, {})) {
    if (panel) panel->SetActive(true);
  }
  for (const auto& [animator, state] : std::exchange(disabledAnimators, {})) {
    if (!animator) continue;
    animator->SetEnabled(true);
    // The noted state is played again because the animator was switched off in the middle of it.
    if (!state.empty()) animator->Play(state);
  }
  if (collectPanel_) collectPanel_->FixUI();
  disabled_ = false;
}

void IncomeMakerUI::OnPause(bool paused) {
  if (!paused && collectPanel_) collectPanel_->FixUI();
}

void IncomeMakerUI::UpdateCollectProgress(const RollingNumber& income, const RollingNumber& incomeInSec, float progress,
                                          double ecoScore, int unitsCount, bool autoProgress, bool stopIndication,
                                          bool isIncomeInSec) {
  if (!collectPanel_) return;
  collectPanel_->UpdateUI(income, incomeInSec, progress, ecoScore, unitsCount, autoProgress,
                          autoProgress && stopIndication, isIncomeInSec);
}

void IncomeMakerUI::UpdateBuildProgress(int count, const RollingNumber& price, float levelProgress) {
  if (buildPanel) buildPanel->UpdateUI(count, price, levelProgress);
}

bool IncomeMakerUI::LowCounterPerforming() const {
  // True in the last minute of maximum eco: 59 seconds left gives true, 60 gives false.
  return GameManager::MaxEco() && PlayerData::Instance()->maxEcoTime.TotalSeconds() < 60;
}

void IncomeMakerUI::UpdateEco(const RollingNumber& price, double ecoScore, const std::string& ecoTimeLeft) {
  const Color color = LowCounterPerforming() ? lowCounterTextColor : performCounterTextColor;
  if (ecoPanel) ecoPanel->UpdateUI(price, ecoScore, ecoTimeLeft, color);
}

void IncomeMakerUI::UpdateFriendFarmers(int count) {
  if (friendFarmerPanel) friendFarmerPanel->UpdateUI(count);
}

void IncomeMakerUI::UpdateMoneyDependencies(const RollingNumber& unitPrice, const RollingNumber& ecoPrice) {
  // A locked plot has only its unlock price to check; unit and eco prices matter once it is open.
  if (Locked()) return UnlockPanel->UpdateUnlockPossibility();
  if (buildPanel) buildPanel->UpdateBuildPossibility(unitPrice);
  if (ecoPanel) ecoPanel->UpdateAddPossibility(ecoPrice);
}

void IncomeMakerUI::SetCurrent(bool current) {
  if (buildPanel) buildPanel->SetCurrent(current);
}

void IncomeMakerUI::FinishHarvest() {
  // UpdateType binds the four panels together, so a missing collect panel means there is nothing
  // to take down.
  if (!collectPanel_) return;
  Destroy(collectPanel_);
  Destroy(buildPanel);
  Destroy(friendFarmerPanel);
  Destroy(ecoPanel);
}

}  // namespace ludrel
