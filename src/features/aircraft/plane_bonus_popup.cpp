/*
 * Draws a set of rewards when it is enabled, lists them and pays them on request. The buttons only
 * decide whether the set counts double and ask for the popup to close; GainPlaneBonuses does the
 * paying and takes the set out of `bonuses`. An empty `bonuses` therefore means that the set is
 * paid, which the watch button checks both before and after the video.
 */
#include "features/aircraft/plane_bonus_popup.h"

#include <utility>

#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/aircraft/plane_bonus_sprite_controller.h"
#include "services/ad_manager.h"
#include "services/connection_util.h"
#include "shell/popups/popup_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

template <typename T>
const T& AnyOf(const std::vector<T>& choices) {
  // An empty list makes at() throw, which is why OnEnable tests the description terms first.
  return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

std::string LabelOf(const Bonus& bonus) {
  // Multipliers are stored as fractions: 0.5 is shown as 50 percent.
  if (IsMultiplier(bonus.Type)) return Format("+{0}%", bonus.Value * 100);
  return "+" + RewardAmountText(bonus.Type, bonus.Value);
}

}  // namespace

void PlaneBonusPopup::OnCreate() { SetInstance(this); }

void PlaneBonusPopup::OnEnable() {
  x2 = false;
  if (!descriptionTerms.empty()) descriptionLabel->SetText(TF::Get(AnyOf(descriptionTerms)));
  hasSuperBonus = Random::Value() <= DbManager::GetPlaneSuperBonusChance();
  bonuses = AnyOf(hasSuperBonus ? Bonus::PlaneSuperBonuses : Bonus::PlaneBonuses);
  ListBonuses();
}

void PlaneBonusPopup::ListBonuses() {
  // The items of the previous showing last until here, because GainPlaneBonuses still starts its
  // icons from them.
  for (const Ref<PlaneBonusItem>& item : std::exchange(items, {})) Destroy(item->node());
  for (const Bonus* bonus : bonuses) {
    PlaneBonusItem& item = *Instantiate(itemPrefab, *itemsRoot).Get<PlaneBonusItem>();
    if (const Sprite sprite = SpriteOf(bonus->Type)) item.icon->sprite = sprite;
    item.label->SetText(LabelOf(*bonus));
    // Added in the order of `bonuses`, since the payment pairs both lists by index.
    items.push_back(item);
  }
}

void PlaneBonusPopup::OnCancelClick() {
  x2 = false;
  PopupManager::Instance()->ClosePopup();
}

void PlaneBonusPopup::OnWatchClick() {
  Log("OnDoubleRewardClick");
  if (bonuses.empty()) return;  // Already paid, and closing.
  if (!ConnectionUtil::ConnectedToInternet()) {
    UIManager::Instance()->ShowBonusPopup(TF::Get("Main.adEventCancelled.adCancelledPanel.popupTable.panelDesc"), 180,
                                          -1);
    return;
  }
  AdManager::Instance()->ShowAd("PlaneBonus", {}, {this, [this] {
                                                     // The set may have been paid while the video ran.
                                                     if (bonuses.empty()) return;
                                                     x2 = true;
                                                     PopupManager::Instance()->ClosePopup();
                                                   }});
}

void PlaneBonusPopup::GainPlaneBonuses() {
  // Taken out before the first payment, so that a repeated call finds nothing left.
  const Bonus::List owed = std::exchange(bonuses, {});
  for (size_t i = 0; i < owed.size(); ++i) {
    const Ref<Node> target = PayReward(owed[i]->Type, owed[i]->Value * (x2 ? 2 : 1));
    // A reward without a target is still paid, only without a flying icon.
    if (target) FlyRewardIcon(SpriteOf(owed[i]->Type), items[i]->icon->node(), target);
  }
}

}  // namespace ludrel
