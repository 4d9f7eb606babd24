/*
 * Shows one quest as a row and pays its rewards on a click. Init binds the quest,
 * UpdateViewByState redraws the row from it, and OnClick pays whatever the visible badges hold
 * before the row hides and QuestsManager is told. The claimed_ flag spans the time from the click
 * to the next Init, and blocks both a second payment and a redraw of the row on its way out.
 */
#include "features/quests/quest_item_view.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "features/aircraft/plane_bonus_sprite_controller.h"
#include "features/quests/quests_manager.h"
#include "features/shop/rewards.h"
#include "services/social/gift_manager.h"
#include "shell/sfx.h"

namespace ludrel {
namespace {

using EQuestBonus = QuestBase::EQuestBonus;

constexpr float kRefreshSeconds = 30;
// How long the hide animation may run before the row is switched off.
constexpr float kHideSeconds = 0.666f;

// Slots are bucks, coins, shares, and bonusesView must follow that order. Both kinds of shares use
// slot 2, so a quest can show and pay only one of them.
size_t BadgeIndex(EQuestBonus type) {
  if (type == EQuestBonus::Bucks) return 0;
  return type == EQuestBonus::CoinsMultiply ? 1 : 2;
}

void Pay(QuestBase::QuestBonus bonus) {
  switch (bonus.bonusType) {
    case EQuestBonus::Bucks:
      PayReward(BonusType::AddBucks, bonus.value);
      break;
    case EQuestBonus::Shares:
      GameManager::GainShares(bonus.value, false);
      break;
    case EQuestBonus::CoinsMultiply:
      PayReward(BonusType::MultiplyCoins, bonus.value);
      break;
    case EQuestBonus::SharesMultiply:
      PayReward(BonusType::MultiplyShares, bonus.value);
      break;
  }
}

}  // namespace

void QuestBonusView::Init(QuestBase::QuestBonus data) {
  bonusData = data;
  node().SetActive(true);
  const bool flat = data.bonusType == EQuestBonus::Bucks || data.bonusType == EQuestBonus::Shares;
  // A flat 1500 reads "+1500" and a multiplier of 0.25 reads "+25%". Fractions are cut from the
  // text only; the payment uses the full value.
  valueText->SetText(flat ? Format("+{0}", static_cast<int>(data.value))
                          : Format("+{0}%", static_cast<int>(data.value * 100)));
}

void QuestBonusView::ShowGainReward() {
  const GiftManager& hud = *GiftManager::Instance();
  // Must keep the order of BadgeIndex, which picks the target.
  const std::array targets = {hud.addBucksObj, hud.addCoinsObj, hud.addSharesObj};
  FlyRewardIcon(icon->sprite, node(), targets[BadgeIndex(bonusData.bonusType)]);
}

void QuestItemView::Init(std::shared_ptr<QuestBase> data) {
  questData = std::move(data);
  claimed_ = false;
  btn->node().SetName("Quest." + questData->questId);
  btn->interactable = true;
  viewRoot->SetScale(1);
  UpdateViewByState();
}

void QuestItemView::UpdateViewByState() {
  if (claimed_ || !node().ActiveSelf()) return;
  triggerText->SetText(questData->GetTriggerText());  // First, since reading it may complete the quest.
  ShowState(questData->QuestVisualState());
  iconImage->sprite = GetIcon(questData->QuestGroup());
  questTitle->SetText(questData->GetQuestGoalText());
  questGroupTitle->SetText(questData->GetQuestTitleText());

  // Every badge is switched off first, and Init turns on those that the quest uses. This also
  // decides the payment, as OnClick skips inactive badges.
  for (const Ref<QuestBonusView>& badge : bonusesView) badge->node().SetActive(false);
  for (const QuestBase::QuestBonus& bonus : questData->questBonuses)
    bonusesView[BadgeIndex(bonus.bonusType)]->Init(bonus);

  // Stopped before a possible restart, so repeated redraws never leave two loops running. Only
  // KeepEco rows need one, as their text is read again every 30 seconds.
  refresher_.Stop();
  if (questData->QuestGroup() == EQuestGroup::KeepEco) refresher_ = StartRoutine(RefreshTriggerText());
}

void QuestItemView::ShowState(EQuestVisualState state) {
  const bool done = state == EQuestVisualState::Done, waiting = state == EQuestVisualState::NotAvailable;
  // Other states leave the row's look as it was.
  if (!done && !waiting && state != EQuestVisualState::Available) return;
  doneBgImage->node().SetActive(done);
  doneMarkImage->node().SetActive(done);
  availableBgImage->node().SetActive(!done);
  notAvailableMaskImage->node().SetActive(waiting);
  iconImage->color = waiting ? iconNotAvailableColor : Color::White();
}

Routine QuestItemView::RefreshTriggerText() {
  while (true) {
    co_await Seconds(kRefreshSeconds);
    triggerText->SetText(questData->GetTriggerText());
  }
}

Sprite QuestItemView::GetIcon(EQuestGroup group) const {
  // A group without settings gets an empty sprite.
  const auto found = std::ranges::find(questGroupsSettings, group, &QuestGroupSettings::questGroupe);
  return found == questGroupsSettings.end() ? Sprite() : found->questGroupeIcon;
}

void QuestItemView::Hide() {
  refresher_.Stop();
  node().SetActive(false);
}

void QuestItemView::OnClick() {
  if (claimed_ || questData->QuestVisualState() != EQuestVisualState::Done) return;
  // Set before anything is paid, so a click or redraw arriving during the payment is ignored.
  claimed_ = true;
  btn->interactable = false;
  for (const Ref<QuestBonusView>& badge : bonusesView) {
    if (!badge->node().ActiveSelf()) continue;
    SFX::QuestDone();
    badge->ShowGainReward();
    Pay(badge->BonusData());
  }

  refresher_.Stop();
  // The row stays active while the animation plays, and is switched off and scaled back for its
  // next use afterwards.
  After(kHideSeconds, {this, [this] {
                         Hide();
                         viewRoot->SetScale(1);
                       }});
  animator->SetTrigger("isHide");
  // Comes after the payment, and without waiting for the animation to end.
  QuestsManager::Instance()->QuestRewardReceived(*questData);
}

}  // namespace ludrel
