#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ludrel {

/// As an argument, `Unknow` stands for every kind.
enum class EQuestGroup { Unknow, WorkersHire, KeepEco, VisitStock };

enum class EQuestVisualState { Unknow, Done, Available, NotAvailable, NotVisible };

/// A goal with rewards. Each kind of quest knows when it is done and what its row says.
class QuestBase {
 public:
  enum class EQuestBonus { Bucks, Shares, CoinsMultiply, SharesMultiply };

  /// A multiplier pays `value` times the balance: 0.25 adds a quarter.
  struct QuestBonus {
    EQuestBonus bonusType = EQuestBonus::Bucks;
    float value = 0;
  };

  virtual ~QuestBase() = default;

  EQuestVisualState QuestVisualState() const { return questvisualState; }
  void SetQuestVisualState(EQuestVisualState state) { questvisualState = state; }
  EQuestGroup QuestGroup() const { return questGroup; }
  bool IsDone() const { return isDone; }

  /// Tests the goal against the game as it stands.
  virtual void Evaluate(bool isInit) = 0;
  virtual std::string GetQuestTitleText() const = 0;
  virtual std::string GetQuestGoalText() const = 0;
  /// The progress. Reading it settles a hold that has run its time.
  virtual std::string GetTriggerText() = 0;

  std::string questId;
  std::function<void(QuestBase&)> onDone;
  std::vector<QuestBonus> questBonuses;

 protected:
  QuestBase(EQuestGroup group, std::string id);

  /// Does nothing unless the value is above zero.
  void AddBonus(EQuestBonus type, float value);
  void Complete();

  EQuestGroup questGroup;
  bool isDone = false;
  EQuestVisualState questvisualState = EQuestVisualState::Unknow;
};

}  // namespace ludrel
