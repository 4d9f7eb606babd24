// The registry of plots, and what is done to all of them at once.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "engine/engine.h"
#include "services/analytics/ludrel_event.h"

namespace ludrel {
namespace {

constexpr int kEcoBoostPoints = 10;

// Adds the points one by one with a pause after each. The plot is held by Ref and checked again
// after each wait, so the routine ends early if the plot is gone.
Routine BoostEco(Ref<IncomeMaker> plot) {
  for (int point = 0; point < kEcoBoostPoints && plot; ++point) {
    plot->IncreaseEco(1, true);
    co_await Seconds(GameManager::wait01Second);
  }
}

}  // namespace

// Builds a new list on each call and leaves out entries whose plot no longer exists. Loops run
// over this copy, so the registry may change while they work; the pointers are not owners.
std::vector<IncomeMaker*> GameManager::Plots() {
  std::vector<IncomeMaker*> plots;
  plots.reserve(incomeInstances.size());
  for (const auto& [area, plot] : incomeInstances) {
    if (plot) plots.push_back(plot.get());
  }
  return plots;
}

std::vector<IncomeMaker*> GameManager::UnlockedPlots() {
  std::vector<IncomeMaker*> plots = Plots();
  std::erase_if(plots, [](const IncomeMaker* plot) { return !plot->Unlocked; });
  return plots;
}

// An area keeps its first plot and a second is refused. An entry whose plot is gone looks empty to
// GetIncomeMaker, so a new plot can take its place.
void GameManager::AddIncomeMaker(IncomeMaker* plot) {
  if (GetIncomeMaker(plot->Area)) return Log("Error: area {} already has a plot", plot->Area);
  incomeInstances[plot->Area] = plot;
}

void GameManager::ClearIncomeMaker() { incomeInstances.clear(); }

// Returns null both for an unknown area and for one whose plot is gone, so callers need a single
// check.
IncomeMaker* GameManager::GetIncomeMaker(int area) {
  const auto entry = incomeInstances.find(area);
  return entry == incomeInstances.end() ? nullptr : entry->second.get();
}

// If two plots share a type, only the first in registry order is found, and RefreshBonusValues by
// type then reaches that one alone.
IncomeMaker* GameManager::GetIncomeMaker(const std::string& incomeMakerType) {
  for (IncomeMaker* plot : Plots()) {
    if (plot->Type == incomeMakerType) return plot;
  }
  return nullptr;
}

bool GameManager::AnyIsUnlocked() { return IncomeMakersCount() > 0; }

int GameManager::IncomeMakersCount() { return static_cast<int>(UnlockedPlots().size()); }

void GameManager::RefreshAllBonusValues() {
  for (IncomeMaker* plot : UnlockedPlots()) plot->RefreshBonusValues();
}

void GameManager::RefreshBonusValues(int area) {
  if (IncomeMaker* plot = GetIncomeMaker(area)) plot->RefreshBonusValues();
}

void GameManager::RefreshBonusValues(const std::string& incomeMakerType) {
  if (IncomeMaker* plot = GetIncomeMaker(incomeMakerType)) plot->RefreshBonusValues();
}

void GameManager::UpdateIncomeMaker(int area, const std::string& newType) {
  IncomeMaker* plot = GetIncomeMaker(area);
  // The null test has to stand before IsValidForUpdate, which is called on the plot.
  if (!plot || !plot->IsValidForUpdate(area, newType)) return Log("Can't update {} to {}!", area, newType);
  plot->UpdateType(newType, false);
}

void GameManager::UpdateIncomeAfterGetRLS() {
  const std::vector<IncomeMakerRecord>& saved = PlayerData::Instance()->IncomeMakers;
  for (IncomeMaker* plot : Plots()) {
    // Touches only plots that are locked and have no saved record; an unlocked plot or one with a
    // record keeps its state.
    if (!plot->Unlocked && std::ranges::count(saved, plot->Area, &IncomeMakerRecord::Area) == 0) {
      plot->Init("", false, 1, true);
    }
  }
}

void GameManager::EnableAllIncomeMakers(bool showAnim) {
  if (InitInProcess || Mode == FarmMode::Harvest) return;
  for (IncomeMaker* plot : UnlockedPlots()) {
    // EnableUI has to stay first in the condition, as it does the enabling and must run in any
    // mode. The animation follows only if it returns true, in Collect, and when it was asked for.
    if (plot->IncomeUI->EnableUI() && Mode == FarmMode::Collect && showAnim) plot->IncomeUI->OnShowAnim(plot->Type);
    plot->UpdateCollectProgress();
  }
}

void GameManager::DisableAllIncomeMakers() {
  if (InitInProcess) return;
  for (IncomeMaker* plot : UnlockedPlots()) plot->IncomeUI->DisableUI();
}

void GameManager::SetIncomeMakersAnimSpeed(float val) {
  for (IncomeMaker* plot : UnlockedPlots()) plot->IncomeUI->PlantAnimator->speed = val;
}

// The plots are locked before the registry is cleared, since afterwards Plots would find none of
// them.
void GameManager::DestroyAllIncomeMakers() {
  for (IncomeMaker* plot : Plots()) plot->Lock();
  ClearIncomeMaker();
}

// Reads the setting from the live player, so MuteMusic has to be changed before this call. A plot
// without an audio controller is passed over.
void GameManager::UpdateSoundSettings() {
  for (IncomeMaker* plot : Plots()) {
    if (plot->AudioCtrl) plot->AudioCtrl->SetMute(PlayerData::Instance()->MuteMusic);
  }
}

// Unlocked plots are each told whether they are the current one, while a locked plot hears of it
// only when it is chosen. Passing null takes the mark off all unlocked plots.
void GameManager::SetCurrentIncomeMaker(IncomeMaker* current) {
  for (IncomeMaker* plot : Plots()) {
    if (plot == current || plot->Unlocked) plot->IncomeUI->SetCurrent(plot == current);
  }
}

// Starts one routine for each plot, so they climb side by side, and logs the event once, however
// many plots there are.
void GameManager::IncreaseAllEco10() {
  for (IncomeMaker* plot : UnlockedPlots()) StartRoutine(BoostEco(plot));
  LudrelEvent::LogSimpleEvent(EventName::IncreaseEco10ForAdd);
}

}  // namespace ludrel
