#pragma once

#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/scene/component.h"

namespace ludrel {

class BonusController;

/// Knows every booster and which of them run, sells time on all plot boosters at once, and slides the Recycle booster's
/// button in and out of the HUD.
class BonusManager : public Component, public Singleton<BonusManager> {
 public:
  static inline std::vector<Ref<BonusController>> AllBonusControllers;
  /// The running boosters, in the order they started.
  static inline std::vector<Ref<BonusController>> ActiveBonusControllers;
  /// The booster whose button was pressed last; its popups act on it.
  static inline Ref<BonusController> SelectedBonusController;
  static inline bool IsRecycleShown = false;

  static void SetSelectedBonusController(Ref<BonusController> controller) { SelectedBonusController = controller; }
  static void UpdateAllControllers();
  /// The seconds that one grant of a booster lasts. A kept remote record overrides the catalogue.
  static float Duration(BoosterBonusType type);
  /// Adds gained coins to the earnings of the running boosters that count them.
  static void OnAddIncome(const RollingNumber& income);
  /// Those of AllBonusControllers that still exist.
  static std::vector<BonusController*> Boosters();
  /// Null when the booster of that name does not run.
  static Ref<BonusController> FindRunning(std::string_view name);
  static Ref<BonusController> Booster(BoosterBonusType type);
  static Ref<BonusController> RecycleBooster();
  /// Whether a running booster keeps the harvest button off the screen.
  static bool HarvestButtonHidden();

  Ref<Animator> RecycleBonusButtonAnimator;
  /// Draws the eye to that button when the first plot of a round unlocks it.
  Action RecycleUnlockedAnimation;

  void SwitchAllBoosterButtonInteractable();

  // All plot boosters at once, for bucks.
  float InitialForBucksBonusTime() const { return Duration(BoosterBonusType::AllElements); }
  int BuksValueForAllx2() const;
  void ShowAllX2Popup();
  void SetX2ForBuks();

  bool CanRecycleBeShown() const;
  bool CanForIncomeBeShown() const;
  /// The callbacks run once the button has moved, and never when it had no need to.
  void ShowRecyclePanelButton(Action callback = {});
  void HideRecyclePanelButton(Action callback = {});
  void StartUnlokedAnimRecyclePanelButton();

  void OnCreate() override;
};

}  // namespace ludrel
