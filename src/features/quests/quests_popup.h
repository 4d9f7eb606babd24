#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "shell/popups/farm_popup.h"

namespace ludrel {

class QuestItemView;

/// The list of quests: those waiting to be claimed, those on offer, then the next of each area.
class QuestsPopup : public FarmPopup {
 public:
  void Init(const PopupValues& values) override;
  void OnQuestDone(const std::string& questId);
  Ref<QuestItemView> AddQuestItemView();

  Builder questItemPrefab;
  Ref<Node> questItemsRoot;
  Ref<ScrollView> scrollRect;
  /// Every row made so far; they are reused in order.
  std::vector<Ref<QuestItemView>> questItemsViewList;
};

}  // namespace ludrel
