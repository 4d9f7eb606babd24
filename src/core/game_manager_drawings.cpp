// Opening boxes of drawings, and finding them.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/drawings/next_draw.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// The first letters of a kind that all three grades of a plant share.
constexpr size_t kPlantPrefix = 3;

// A chance from 0 to 1. An owned bonus replaces the default instead of adding to it, and holds a
// percentage: 25 gives 0.25.
float AdFindChance() {
  const Bonus::List& owned = PlayerData::Instance()->GainedBonuses();
  const auto bonus = std::ranges::find(owned, BonusType::SetDrawingAdChance, &Bonus::Type);
  return bonus == owned.end() ? FarmSettings::DrawingAdChance : (*bonus)->Value / 100;
}

}  // namespace

void GameManager::OpenShoeBox() {
  if (MainMenuManager::mainMenuShow) return;
  PlayerData& player = *PlayerData::Instance();
  // Before this event a tap leads to the shoe box page of the menu and opens no box, even when the
  // player has some.
  if (!player.Reached(TutorEvent::UnlockArea9)) {
    MainMenuManager::Instance()->ShowMainMenu();
    MainMenuManager::Instance()->ShowShoeBoxMenu(true);
    player.drawingsClickedBefore = true;
    return SFX::TapButton();
  }
  if (player.DrawingsCount < 1) return;
  if (TutorialManager::currentTutorialEvent() == TutorEvent::OpenDraw4) {
    ++TutorialManager::Instance()->startTutorialDrawCount;
  }
  // GenerateNewCard reaches the same reveal without setting this.
  shoeBoxShow = true;
  SFX::TapButton();
  ExploreShoeBox();
}

// The reveal takes a box, so a granted piece comes with one. Behind another popup it simply stays a box.
void GameManager::GenerateNewCard() {
  ++PlayerData::Instance()->DrawingsCount;
  if (PopupManager::PopupIsShown()) return UIManager::Instance()->UpdateCardMenu();
  ExploreShoeBox();
}

void GameManager::ExploreShoeBox() {
  SFX::Unbox();
  const Drawing piece = Drawing::Generate(true);
  PopupManager::Instance()->ShowPopup(PopupType::PuzzlePopup, true, true, {piece, false});
  RebuildWaitingModels(piece.IncomeMakerType);
  UIManager::Instance()->UpdateIncome();
  UIManager::Instance()->UpdateCardMenu();
  NextDraw::Instance()->DrawCountVerifier();
}

void GameManager::RebuildWaitingModels(const std::string& type) {
  // Walks a copy, because erasing from the map under the loop would invalidate its iterators.
  for (const auto& [name, model] : tsl::ordered_map(incomeModels)) {
    // Compares three letters, so a piece for abc1 also replaces a waiting abc2(Clone).
    if (!name.starts_with(type.substr(0, kPlantPrefix))) continue;
    // Goes before the null test, so that entries whose model has already been destroyed are
    // cleared out too.
    incomeModels.erase(name);
    if (!model) continue;
    // Looked up while the model still hangs below its plot.
    const auto plot = model->GetInParents<IncomeMaker>();
    Destroy(model);
    // An unlocked plot is not set up anew, since Init would start it from these blank values.
    if (plot && !plot->Unlocked) plot->Init(type, false, 1, false);
  }
}

void GameManager::RewardAdDrawing() {
  PlayerData& player = *PlayerData::Instance();
  // With a chance of 0.25, a roll of 0.2 finds a box and 0.3 does not.
  if (!player.UnlockedDrawingArea() || Random::Range(0.f, 1.f) > AdFindChance()) return;
  UIManager::Instance()->ShowDrawingFound(0);
  ++player.DrawingsCount;
  UIManager::Instance()->UpdateCardMenu();
}

void GameManager::GainCards(RollingNumber count) {
  PlayerData& player = *PlayerData::Instance();
  Log("Income val for cards gaining is not null");
  Log("PlayerData.Instance is not null");
  Log("PlayerData.Instance.DrawingsCount is not null");
  // Only adds to the count; no box is opened here.
  player.DrawingsCount += count;
  Log("You cheater! You now have {} drawings", player.DrawingsCount.ToString());
}

}  // namespace ludrel
