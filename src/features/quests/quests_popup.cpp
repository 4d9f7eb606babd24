/*
 * Fills the popup with one row for each quest to show, reusing the rows made earlier and adding
 * more when they run out.
 */
#include "features/quests/quests_popup.h"

#include "engine/engine.h"
#include "features/quests/quest_item_view.h"
#include "features/quests/quests_manager.h"

namespace ludrel {

void QuestsPopup::Init(const PopupValues&) {
  for (const Ref<QuestItemView>& row : questItemsViewList) row->Hide();
  // Goals are tested before the lists are taken, so a quest that has just met its goal is listed
  // as done.
  QuestsManager::Instance()->EvaluateQuests(EQuestGroup::Unknow, false);
  const auto shown = QuestsManager::Instance()->GetCheckQuestsForShow();

  size_t used = 0;
  for (const auto state : {EQuestVisualState::Done, EQuestVisualState::Available, EQuestVisualState::NotAvailable}) {
    for (const auto& quest : shown.at(state)) {
      // With five rows and seven quests, two rows are added and kept for the next opening.
      const Ref<QuestItemView> row = used < questItemsViewList.size() ? questItemsViewList[used] : AddQuestItemView();
      ++used;
      row->node().SetActive(true);
      row->Init(quest);
    }
  }
  scrollRect->SetVerticalPosition(1);
}

void QuestsPopup::OnQuestDone(const std::string&) {
  // Each row is updated, since one finished quest can change the state of the next.
  for (const Ref<QuestItemView>& row : questItemsViewList) row->UpdateViewByState();
}

Ref<QuestItemView> QuestsPopup::AddQuestItemView() {
  return questItemsViewList.emplace_back(Instantiate(questItemPrefab, *questItemsRoot).Get<QuestItemView>());
}

}  // namespace ludrel
