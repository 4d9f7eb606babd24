/*
 * Holds what all quests share: rewards, and a completion that updates the state before onDone
 * runs, so its listener sees a finished quest.
 */
#include "features/quests/quest_base.h"

#include <utility>

namespace ludrel {

QuestBase::QuestBase(EQuestGroup group, std::string id) : questId(std::move(id)), questGroup(group) {}

void QuestBase::AddBonus(EQuestBonus type, float value) {
  if (value > 0) questBonuses.push_back({type, value});
}

void QuestBase::Complete() {
  isDone = true;
  questvisualState = EQuestVisualState::Done;
  if (onDone) onDone(*this);
}

}  // namespace ludrel
