/*
 * Implements three kinds of quest: reaching a number of units on a plot, keeping a plot's eco
 * score up for some hours, and reaching a number of harvests. Evaluate tests the goal against the
 * game's current values and calls Complete once it is met, while the text getters build what a row
 * shows. The first two kinds keep their state in lists of saves in PlayerData, found by quest id;
 * the third reads HarvestRounds afresh and saves nothing. Visual states have to be assigned before
 * Evaluate runs, because they decide whether a goal is tested.
 */
#include "features/quests/quests.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

std::string AreaTitle(int area) {
  static constexpr std::array kTerms = {"Plots.Coal2", "Plots.Geo2",   "Plots.Wind2", "Plots.Oil2", "Plots.Heat2",
                                        "Plots.Gas2",  "Plots.Hydro2", "Plots.Sun2",  "Plots.Nuke2"};
  // Areas count from 1, so area 3 reads entry 2, "Plots.Wind2". An area outside 1 to 9 makes at()
  // throw.
  return TF::Get(kTerms.at(area - 1));
}

// Null covers both a missing plot and a locked one, so callers need a single test.
const IncomeMaker* UnlockedPlot(int area) {
  const IncomeMaker* plot = GameManager::GetIncomeMaker(area);
  return plot && plot->Unlocked ? plot : nullptr;
}

void SaveQuest(std::vector<QuestSave>& saves, const std::string& questId, DateTime startTime, bool isDone) {
  const auto found = std::ranges::find(saves, questId, &QuestSave::questId);
  // An existing entry is overwritten, so a quest does not gather several saves: the save of a
  // running hold later becomes its done save.
  QuestSave& save = found == saves.end() ? saves.emplace_back() : *found;
  save.questId = questId;
  save.startTime = startTime;
  save.isDone = isDone;
}

std::string Progress(int64_t reached, int goal) { return Format("{0}/{1}", reached, goal); }

// 125 minutes give 02:05. Hours do not wrap at 24, so 1500 minutes give 25:00.
std::string HoursAndMinutes(int minutes) { return Format("{0:D2}:{1:D2}", minutes / 60, minutes % 60); }

}  // namespace

QuestWorkersHire::QuestWorkersHire(const QuestsWorkersHireDataRow& row)
    : QuestBase(EQuestGroup::WorkersHire, row._QuestId), area(row._ForArea), needWorkers(row._WorkersCount) {
  AddBonus(EQuestBonus::Bucks, row._BucksBonus);
  AddBonus(EQuestBonus::SharesMultiply, row._SharesMultiplyBonus);
}

void QuestWorkersHire::Evaluate(bool) {
  std::vector<QuestSave>& saves = PlayerData::Instance()->questsWorkersSaves;
  // The save is read before the visibility test, so a quest saved as done is completed whatever
  // its visual state.
  if (const auto save = std::ranges::find(saves, questId, &QuestSave::questId); save != saves.end()) {
    isDone = save->isDone;
    if (isDone) Complete();
  }
  if (isDone || questvisualState == EQuestVisualState::NotVisible) return;

  const IncomeMaker* plot = UnlockedPlot(area);
  if (!plot || plot->UnitsCount < needWorkers) return;
  // From here on the save decides that the quest is done, and the unit count is no longer
  // compared. This kind has no use for a start time.
  SaveQuest(saves, questId, DateTime(), true);
  Complete();
}

std::string QuestWorkersHire::GetQuestTitleText() const { return AreaTitle(area); }

std::string QuestWorkersHire::GetQuestGoalText() const {
  return Format(TF::Get("quests.popup.workershire.goal"), needWorkers);
}

std::string QuestWorkersHire::GetTriggerText() {
  if (isDone) return Progress(needWorkers, needWorkers);
  const IncomeMaker* plot = UnlockedPlot(area);
  // Capped at the goal: 14 units of 10 show as 10/10. A locked plot counts as 0.
  return Progress(plot ? std::min(plot->UnitsCount, needWorkers) : 0, needWorkers);
}

QuestKeepEco::QuestKeepEco(const QuestsKeepEcoDataRow& row)
    : QuestBase(EQuestGroup::KeepEco, row._QuestId),
      area(row._ForArea),
      ecoValue(row._EcoValue),
      timeValue(row._TimeValue) {
  AddBonus(EQuestBonus::Bucks, row._BucksBonus);
  AddBonus(EQuestBonus::CoinsMultiply, row._CoinsMultiplyBonus);
}

void QuestKeepEco::SetSave(DateTime savedStart, bool savedDone) {
  startTime = savedStart;
  // A save that is not done belongs to a running hold, which goes on from its saved start.
  isActive = !savedDone;
  if (savedDone) Complete();
}

// A call takes at most one step: it drops the hold, starts it or finishes it. The call that starts
// a hold does not finish it, so a later one is needed.
void QuestKeepEco::Evaluate(bool) {
  // NotAvailable is skipped here, unlike in the other two kinds, so no hold starts on a quest that
  // is only shown as the next one.
  if (isDone || questvisualState == EQuestVisualState::NotAvailable ||
      questvisualState == EQuestVisualState::NotVisible) {
    return;
  }
  std::vector<QuestSave>& saves = PlayerData::Instance()->questsKeepEcoSaves;
  const IncomeMaker* plot = UnlockedPlot(area);
  if (!plot || plot->EcoScore() < ecoValue) {
    DropHold();
  } else if (!isActive) {
    isActive = true;
    startTime = DateTime::UtcNow();
    // Saved at the start, so that InitData can resume this hold after a restart.
    SaveQuest(saves, questId, startTime, false);
  } else if (SecondsLeft() <= 0) {
    isActive = false;
    SaveQuest(saves, questId, startTime, true);
    Complete();
  }
}

// With timeValue 2 the hold lasts 7200 seconds, and 1800 seconds after the start 5400 are left.
// The result goes negative once the hold is overdue.
double QuestKeepEco::SecondsLeft() const { return timeValue * 3600.0 - DateTime::UtcNow().SecondsSince(startTime); }

void QuestKeepEco::DropHold() {
  isActive = false;
  // Only an unfinished hold is erased. A done save has to stay until the reward is claimed.
  std::erase_if(PlayerData::Instance()->questsKeepEcoSaves,
                [this](const QuestSave& save) { return save.questId == questId && !save.isDone; });
}

std::string QuestKeepEco::GetQuestTitleText() const { return AreaTitle(area); }

std::string QuestKeepEco::GetQuestGoalText() const {
  return Format(TF::Get("quests.popup.keepeco.goal"), ecoValue, timeValue);
}

std::string QuestKeepEco::GetTriggerText() {
  const bool available = questvisualState == EQuestVisualState::Available;
  if (isDone || (!available && questvisualState != EQuestVisualState::NotAvailable)) return HoursAndMinutes(0);
  // Without a running hold the full time is shown, 02:00 for two hours.
  if (!available || !isActive) return HoursAndMinutes(timeValue * 60);

  const double seconds = SecondsLeft();
  // Lets a visible countdown settle an overdue hold without waiting for the manager's next check.
  // The text returned this time is still 00:00.
  if (seconds < 0) Evaluate(false);
  return HoursAndMinutes(static_cast<int>(std::max(0.0, seconds) / 60));
}

QuestVisitStock::QuestVisitStock(const QuestsVisitStockDataRow& row)
    : QuestBase(EQuestGroup::VisitStock, row._QuestId), needVisitCount(row._VisitCount) {
  AddBonus(EQuestBonus::Bucks, row._BucksBonus);
  AddBonus(EQuestBonus::CoinsMultiply, row._CoinsMultiplyBonus);
  AddBonus(EQuestBonus::SharesMultiply, row._SharesMultiplyBonus);
}

void QuestVisitStock::Evaluate(bool) {
  if (isDone || questvisualState == EQuestVisualState::NotVisible) return;
  // HarvestRounds is a total in the player's data, so after a restart this test finds a finished
  // but unclaimed quest again.
  if (PlayerData::Instance()->HarvestRounds >= needVisitCount) Complete();
}

std::string QuestVisitStock::GetQuestTitleText() const { return TF::Get("quests.popup.visitstock.title"); }

std::string QuestVisitStock::GetQuestGoalText() const {
  return Format(TF::Get("quests.popup.visitstock.goal"), needVisitCount);
}

std::string QuestVisitStock::GetTriggerText() {
  return Progress(isDone ? needVisitCount : PlayerData::Instance()->HarvestRounds, needVisitCount);
}

}  // namespace ludrel
