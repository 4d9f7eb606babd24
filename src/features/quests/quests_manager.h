#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "features/quests/quest_base.h"

namespace ludrel {

/// Builds the unclaimed quests from the balance tables, decides which of them are on offer, tests them when the game
/// changes and keeps the HUD's quest alert up to date.
class QuestsManager : public Component, public Singleton<QuestsManager> {
 public:
  /// Quests are shared with the rows that show them, which outlast a claim.
  using QuestList = std::vector<std::shared_ptr<QuestBase>>;

  void OnCreate() override;
  void Start() override;

  void EvaluateQuests(EQuestGroup questGroup, bool isInit);
  /// Gives every open quest its visual state, and lists the `Done`, `Available` and `NotAvailable` ones.
  std::map<EQuestVisualState, QuestList> GetCheckQuestsForShow();
  QuestList GetDoneQuests() const;
  void CheckShowQuestAlert() const;
  void ShowPopup();
  /// Retires a quest whose rewards have been paid.
  void QuestRewardReceived(const QuestBase& data);
  void ResetProgress();
  void OnQuestDone(QuestBase& quest);

  /// One list per area.
  std::vector<QuestList> workersHireQuests;
  QuestList visitStockQuests;
  /// One list per area.
  std::vector<QuestList> keepEcoQuests;

 private:
  void InitData();
  /// Workers hire by area, then visit stock, then keep eco by area.
  QuestList AllQuests() const;
  Routine WatchHolds();
};

}  // namespace ludrel
