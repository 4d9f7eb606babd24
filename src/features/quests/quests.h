#pragma once

#include <string>

#include "data/tables/rows.h"
#include "features/quests/quest_base.h"
#include "features/quests/quest_save.h"

namespace ludrel {

/// Own a number of units on an area's plot.
class QuestWorkersHire : public QuestBase {
 public:
  explicit QuestWorkersHire(const QuestsWorkersHireDataRow& row);

  void Evaluate(bool isInit) override;
  std::string GetQuestTitleText() const override;
  std::string GetQuestGoalText() const override;
  std::string GetTriggerText() override;

  int area;
  int needWorkers;
};

/// Hold an area's eco score at or above a value for some hours. Time with the game closed counts.
class QuestKeepEco : public QuestBase {
 public:
  explicit QuestKeepEco(const QuestsKeepEcoDataRow& row);

  /// Resumes a saved hold, or completes the quest if it was saved as done.
  void SetSave(DateTime savedStart, bool savedDone);
  void Evaluate(bool isInit) override;
  std::string GetQuestTitleText() const override;
  std::string GetQuestGoalText() const override;
  std::string GetTriggerText() override;

  int area;
  int ecoValue;
  int timeValue;  ///< Hours.
  DateTime startTime;
  bool isActive = false;  ///< A hold is running.

 private:
  double SecondsLeft() const;
  void DropHold();
};

/// Finish a number of harvests.
class QuestVisitStock : public QuestBase {
 public:
  explicit QuestVisitStock(const QuestsVisitStockDataRow& row);

  void Evaluate(bool isInit) override;
  std::string GetQuestTitleText() const override;
  std::string GetQuestGoalText() const override;
  std::string GetTriggerText() override;

  int needVisitCount;
};

}  // namespace ludrel
