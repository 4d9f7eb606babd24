#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "features/quests/quest_base.h"

namespace ludrel {

/// One reward badge of a quest's row.
class QuestBonusView : public Component {
 public:
  void Init(QuestBase::QuestBonus data);
  /// Flies the badge's icon to the counter of its currency.
  void ShowGainReward();
  const QuestBase::QuestBonus& BonusData() const { return bonusData; }

  Ref<Text> valueText;
  Ref<Image> icon;

 private:
  QuestBase::QuestBonus bonusData;
};

/// One row of the quests popup. Tapping it claims the quest once that is done.
class QuestItemView : public Component {
 public:
  struct QuestGroupSettings {
    EQuestGroup questGroupe;
    Sprite questGroupeIcon;
  };

  void Init(std::shared_ptr<QuestBase> data);
  void UpdateViewByState();
  void Hide();
  void OnClick();
  /// Empty for a kind without settings.
  Sprite GetIcon(EQuestGroup group) const;
  const std::shared_ptr<QuestBase>& QuestData() const { return questData; }

  Ref<Button> btn;
  Ref<Animator> animator;
  Ref<Node> viewRoot;
  Ref<Image> doneBgImage, availableBgImage, notAvailableMaskImage, iconImage, doneMarkImage;
  Ref<Text> questGroupTitle, questTitle, triggerText;
  Color iconNotAvailableColor = Color::Grey();
  /// Bucks, coins, shares.
  std::array<Ref<QuestBonusView>, 3> bonusesView;
  std::vector<QuestGroupSettings> questGroupsSettings;

 private:
  void ShowState(EQuestVisualState state);
  Routine RefreshTriggerText();

  std::shared_ptr<QuestBase> questData;
  RoutineHandle refresher_;
  bool claimed_ = false;
};

}  // namespace ludrel
