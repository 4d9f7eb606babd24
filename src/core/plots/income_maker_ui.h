#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/farm_mode.h"
#include "data/rolling_number.h"
#include "engine/scene/component.h"

namespace ludrel {

class FriendFarmerUI;
class IncomeBuildUI;
class IncomeCollectUI;
class IncomeEcoUI;
class IncomeUnlockUI;
struct IncomeMakerEconomy;

/// A plot as the player sees it: the price sign while it is locked, then the plant with the panel of the current mode.
/// The plot pushes its numbers in; the view decides nothing.
class IncomeMakerUI : public Component {
 public:
  // Rows of the particles' sheet. Those in between are the areas' own.
  static constexpr int kEcoParticleRow = 0;
  static constexpr int kUnitParticleRow = 10;

  /// Coins that have reached the HUD and wait to fly again, shared by all plots.
  static inline std::vector<Ref<Image>> FlyingCoinsPool;

  Ref<Animator> PlantAnimator;
  Ref<IncomeUnlockUI> UnlockPanel;
  Ref<IncomeBuildUI> buildPanel;
  Ref<FriendFarmerUI> friendFarmerPanel;
  Ref<IncomeEcoUI> ecoPanel;
  Ref<ParticleSystem> ResourscesParticle;
  Ref<ParticleSystem> BuildEcoParticle;
  Ref<Animator> TouchLightAnimator;
  Ref<Node> StarExplosion;
  Color performCounterTextColor;
  Color lowCounterTextColor;

  bool Disabled() const { return disabled_; }
  Ref<IncomeCollectUI> CollectPanel() const { return collectPanel_; }
  bool LowCounterPerforming() const;

  /// Where the plant of a kind is registered as a template.
  static std::string TemplatePath(const std::string& quality, const std::string& type);
  static bool PlantWaits(const std::string& type);
  /// Makes the plant of a kind, in place of the view's earlier one, and leaves it waiting with the game controller
  /// until UpdateType binds it.
  void InstantiateIncome(const std::string& type);
  void UpdateType(const std::string& type, bool setActive);
  void InitSubstrate(const std::string& type);
  void Init(bool unlocked, const IncomeMakerEconomy& economy);
  void SetMode(FarmMode mode);
  void Unlock();
  void Lock();

  /// Hides the panels and stills the animators while a popup covers the farm.
  void DisableUI();
  /// Undoes DisableUI; false when there was nothing to undo.
  bool EnableUI();

  void UpdateCollectProgress(const RollingNumber& income, const RollingNumber& incomeInSec, float progress,
                             double ecoScore, int unitsCount, bool autoProgress, bool stopIndication,
                             bool isIncomeInSec);
  void UpdateBuildProgress(int count, const RollingNumber& price, float levelProgress);
  void UpdateEco(const RollingNumber& price, double ecoScore, const std::string& ecoTimeLeft);
  void UpdateFriendFarmers(int count);
  void UpdateMoneyDependencies(const RollingNumber& unitPrice, const RollingNumber& ecoPrice);

  void StartParticle(Ref<ParticleSystem> partSyst, int row);
  void OnCollectAnim(const std::string& type);
  void OnPreHarvestAnim(const std::string& type);
  void OnHarvestAnim(const std::string& type);
  void OnBuildAnim();
  void OnEcoAnim();
  /// Plants appear without an animation of their own.
  void OnShowAnim(const std::string& /*type*/) {}
  void FinishHarvest();
  void SetCurrent(bool current);

  /// A coin over the progress ring for the HUD to catch, which returns it to FlyingCoinsPool. Null without a plant.
  Ref<Image> CreateFlyingCoin();
  /// Draws the walking worker in front of the current panel or behind it.
  void InsertDecorWorker(Ref<Node> workerTransform, bool front);
  void AddToCanvasOrder(int orderAddition);
  void ResetCanvasOrder();

  void OnPause(bool paused) override;

 private:
  static inline int initialCanvasOrder = 0;

  bool Locked() const;
  /// Null for a mode without a panel of its own.
  Ref<Node> PanelOf(FarmMode mode) const;
  std::vector<Ref<Node>> ModePanels() const;
  void ShowOnly(const Ref<Node>& shown);
  void Restore();
  void BurstStars();
  void RecordCanvasOrder() const;
  void PlayPlantState(const std::string& prefix, const std::string& type);

  bool disabled_ = false;
  Ref<Node> plant_;
  Ref<IncomeCollectUI> collectPanel_;
  std::vector<Ref<Node>> disabledObjects;
  std::vector<std::pair<Ref<Animator>, std::string>> disabledAnimators;
};

}  // namespace ludrel
