/*
 * Turns the rows of three balance tables into quest objects, keeps the unclaimed ones in lists and
 * takes them from offer to claim. InitData builds the lists, assigns visual states and evaluates
 * the quests. When one reports through onDone, the states are assigned again, an active popup is
 * refreshed and the alert is updated; QuestRewardReceived later records the claim and drops the
 * quest. Claimed ids and saves live in PlayerData, so the lists can be rebuilt from there. States
 * must be assigned before quests are evaluated, since Evaluate reads them.
 */
#include "features/quests/quests_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/db_manager.h"
#include "data/tables/tables.h"
#include "engine/engine.h"
#include "features/quests/quests.h"
#include "features/quests/quests_popup.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

using QuestList = QuestsManager::QuestList;

constexpr float kHoldCheckSeconds = 30;

// The reference leads into the player's data, so adding to it changes the progress itself. A group
// other than workers hire and keep eco gets the visit stock list, so Unknow must not be passed.
std::vector<std::string>& ClaimedIds(EQuestGroup group) {
  PlayerData& player = *PlayerData::Instance();
  if (group == EQuestGroup::WorkersHire) return player.questsWorkersEnded;
  return group == EQuestGroup::KeepEco ? player.questsKeepEcoEnded : player.questsVisitStockEnded;
}

bool IsClaimed(EQuestGroup group, const std::string& id) { return std::ranges::count(ClaimedIds(group), id) > 0; }

/// The first open quest of a reachable list is on offer. The one after it, or the first of an unreachable list, is
/// shown as what comes next.
void AssignStates(const QuestList& quests, bool reachable) {
  int place = reachable ? 0 : 1;
  for (const auto& quest : quests) {
    // Done quests take no place, so the next one moves up before the reward is claimed. For done,
    // open, open, open, a reachable list gives the open ones Available, NotAvailable, NotVisible;
    // an unreachable list gives NotAvailable, NotVisible, NotVisible.
    if (quest->IsDone()) continue;
    quest->SetQuestVisualState(place == 0   ? EQuestVisualState::Available
                               : place == 1 ? EQuestVisualState::NotAvailable
                                            : EQuestVisualState::NotVisible);
    ++place;
  }
}

void AssignStates(const std::vector<QuestList>& byArea) {
  for (size_t i = 0; i < byArea.size(); ++i) {
    // List i belongs to area i + 1, the reverse of the index used in FileByArea.
    const IncomeMaker* plot = GameManager::GetIncomeMaker(static_cast<int>(i) + 1);
    AssignStates(byArea[i], plot && plot->Unlocked);
  }
}

template <typename Quest>
void FileByArea(std::vector<QuestList>& byArea, const std::shared_ptr<Quest>& quest) {
  // Guards the index below: with nine lists, a quest for area 0 or 10 is logged and dropped.
  if (quest->area < 1 || quest->area > std::ssize(byArea)) {
    Log("Error: quest {} is for area {}, which does not exist", quest->questId, quest->area);
    return;
  }
  byArea[quest->area - 1].push_back(quest);
}

}  // namespace

void QuestsManager::OnCreate() {
  // A second manager removes its own node and leaves the first one as the instance.
  if (Instance()) {
    Destroy(node());
  } else {
    SetInstance(this);
  }
}

void QuestsManager::Start() {
  InitData();
  // Started here and not in InitData, which ResetProgress calls again; otherwise each reset would
  // add another endless loop.
  StartRoutine(WatchHolds());
}

// Rebuilds the lists from scratch, so it serves both the start and a reset. The order matters:
// saves are restored, then handlers attached, then states assigned, and only then are goals
// tested.
void QuestsManager::InitData() {
  workersHireQuests.assign(GameManager::IncomeInstances().size(), {});
  keepEcoQuests.assign(GameManager::IncomeInstances().size(), {});
  visitStockQuests.clear();

  for (const auto& row : DbManager::QuestsWorkersHire()->Rows) {
    if (IsClaimed(EQuestGroup::WorkersHire, row._QuestId)) continue;
    FileByArea(workersHireQuests, std::make_shared<QuestWorkersHire>(row));
  }
  for (const auto& row : DbManager::QuestsVisitStock()->Rows) {
    if (IsClaimed(EQuestGroup::VisitStock, row._QuestId)) continue;
    visitStockQuests.push_back(std::make_shared<QuestVisitStock>(row));
  }
  const std::vector<QuestSave>& holds = PlayerData::Instance()->questsKeepEcoSaves;
  for (const auto& row : DbManager::QuestsKeepEco()->Rows) {
    if (IsClaimed(EQuestGroup::KeepEco, row._QuestId)) continue;
    const auto quest = std::make_shared<QuestKeepEco>(row);
    const auto save = std::ranges::find(holds, row._QuestId, &QuestSave::questId);
    // The handler is attached further down, so restoring a finished quest does not reach
    // OnQuestDone. The alert is settled at the end instead.
    if (save != holds.end()) quest->SetSave(save->startTime, save->isDone);
    FileByArea(keepEcoQuests, quest);
  }
  for (const auto& quest : AllQuests()) {
    // A row can keep a quest alive after its claim, so the handler holds a Ref and tests it before
    // use.
    quest->onDone = [manager = Ref<QuestsManager>(this)](QuestBase& done) {
      if (manager) manager->OnQuestDone(done);
    };
  }

  // Called for the states it assigns; the lists it returns are not needed here.
  GetCheckQuestsForShow();
  EvaluateQuests(EQuestGroup::Unknow, true);
  CheckShowQuestAlert();
}

// Builds a new list of shared pointers, so a caller's loop stays valid while the member lists
// change.
QuestList QuestsManager::AllQuests() const {
  QuestList all;
  const auto append = [&all](const QuestList& quests) { all.insert(all.end(), quests.begin(), quests.end()); };
  std::ranges::for_each(workersHireQuests, append);
  append(visitStockQuests);
  std::ranges::for_each(keepEcoQuests, append);
  return all;
}

Routine QuestsManager::WatchHolds() {
  while (true) {
    co_await Seconds(kHoldCheckSeconds);
    EvaluateQuests(EQuestGroup::KeepEco, false);
  }
}

void QuestsManager::EvaluateQuests(EQuestGroup questGroup, bool isInit) {
  // OnQuestDone reassigns the states, so when a quest completes in this loop, a later one of its
  // list can be tested with its new state in the same pass.
  for (const auto& quest : AllQuests()) {
    if (questGroup == EQuestGroup::Unknow || quest->QuestGroup() == questGroup) quest->Evaluate(isInit);
  }
}

std::map<EQuestVisualState, QuestList> QuestsManager::GetCheckQuestsForShow() {
  AssignStates(workersHireQuests);
  AssignStates(visitStockQuests, true);
  AssignStates(keepEcoQuests);

  // The three keys exist from the start, so QuestsPopup can use at() even when a list is empty.
  // NotVisible has no key, which leaves those quests out.
  std::map<EQuestVisualState, QuestList> shown = {
      {EQuestVisualState::Done, {}}, {EQuestVisualState::Available, {}}, {EQuestVisualState::NotAvailable, {}}};
  for (const auto& quest : AllQuests()) {
    if (const auto list = shown.find(quest->QuestVisualState()); list != shown.end()) list->second.push_back(quest);
  }
  return shown;
}

QuestList QuestsManager::GetDoneQuests() const {
  QuestList quests = AllQuests();
  std::erase_if(quests, [](const auto& quest) { return !quest->IsDone(); });
  return quests;
}

void QuestsManager::CheckShowQuestAlert() const {
  if (GetDoneQuests().empty()) {
    UIManager::Instance()->HideQuestsAlert();
  } else {
    UIManager::Instance()->ShowQuestsAlert();
  }
}

void QuestsManager::ShowPopup() { PopupManager::Instance()->ShowPopup(PopupType::QuestsPopup, true, true); }

void QuestsManager::OnQuestDone(QuestBase& quest) {
  // The states come first, because the popup's rows redraw themselves from them.
  GetCheckQuestsForShow();
  const Ref<QuestsPopup> popup = PopupManager::QuestPopupInstance();
  if (popup && popup->IsActive) popup->OnQuestDone(quest.questId);
  CheckShowQuestAlert();
}

void QuestsManager::QuestRewardReceived(const QuestBase& data) {
  const std::string id = data.questId;
  const EQuestGroup group = data.QuestGroup();
  // Reporting the same quest twice neither repeats its id nor logs a second event.
  if (!IsClaimed(group, id)) {
    ClaimedIds(group).push_back(id);
    LudrelEvent::LogQuestDone();
  }

  const auto isItsSave = [&id](const QuestSave& save) { return save.questId == id; };
  // Visit stock quests have no saves, so only the other two groups have something to erase.
  if (group == EQuestGroup::WorkersHire) std::erase_if(PlayerData::Instance()->questsWorkersSaves, isItsSave);
  if (group == EQuestGroup::KeepEco) std::erase_if(PlayerData::Instance()->questsKeepEcoSaves, isItsSave);

  const auto remove = [&data](QuestList& quests) {
    // Compares addresses, so exactly this object is removed and lists without it stay as they are.
    std::erase_if(quests, [&data](const auto& quest) { return quest.get() == &data; });
  };
  std::ranges::for_each(workersHireQuests, remove);
  remove(visitStockQuests);
  std::ranges::for_each(keepEcoQuests, remove);
  // The states need no new assignment: a done quest held no place in AssignStates, so the others
  // keep theirs.
  CheckShowQuestAlert();
}

// Claimed ids and saves must be cleared before InitData, which skips claimed quests and resumes
// saved holds. HarvestRounds is not touched here, so it still counts towards the rebuilt visit
// stock quests.
void QuestsManager::ResetProgress() {
  PlayerData& player = *PlayerData::Instance();
  player.questsWorkersEnded.clear();
  player.questsKeepEcoEnded.clear();
  player.questsVisitStockEnded.clear();
  player.questsWorkersSaves.clear();
  player.questsKeepEcoSaves.clear();
  InitData();
}

}  // namespace ludrel
