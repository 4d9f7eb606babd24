// The shop's pieces of the HUD: the menu button, the box button and the summary of the drawing collection.

#include <algorithm>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/drawings/drawing_manager.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Decides when the menu button and the box button may be seen, and boils the drawing collection
// down to one level and count for the accounting panel. Both buttons pass through CanBeShown, and
// the box button also depends on the stock of boxes and on running boosters. UpdateCardMenu
// redraws the box counter first and then the summary, while UpdateCardMenuOnce gathers a burst of
// calls into one such redraw. IsActive, shared with the overlay code, keeps the box counter from
// showing the button inside the shop.
struct Collection {
  AdditionalBonusLevel level;
  int complete;
};

/// The level that the player is working on, and how many of the `kinds` plants have a complete drawing of it.
Collection SummariseCollection(int kinds) {
  using enum AdditionalBonusLevel;
  const auto complete = [](AdditionalBonusLevel level, int64_t tier = 0) {
    return PlayerData::Instance()->GetUnlockedIncomeMakersCount(level, tier);
  };
  if (complete(Platinum) == kinds) {
    // Moves up a tier while the present one is full and the next has been started. With 10 kinds,
    // all at tier 0 and 3 at tier 1, it stops at tier 1 and returns 3; with none at tier 1 it
    // stays at tier 0 and returns 10.
    int64_t tier = 0;
    while (complete(Platinum, tier) == kinds && complete(Platinum, tier + 1) > 0) ++tier;
    return {Platinum, complete(Platinum, tier)};
  }
  // Goes from the highest level down, and the first one that all kinds have reached decides. With
  // 10 kinds, all silver and 4 gold, Gold fails and Silver passes, giving {Gold, 4}; with no gold
  // at all the result is {Silver, 10}.
  for (const auto& [level, next] : {std::pair{Gold, Platinum}, {Silver, Gold}, {Bronze, Silver}, {Unlocked, Bronze}}) {
    if (complete(level) < kinds) continue;
    return complete(next) > 0 ? Collection{next, complete(next)} : Collection{level, kinds};
  }
  // Reached when some kinds are not even unlocked, so the unlocked ones are counted.
  return {Unlocked, complete(Unlocked)};
}

bool PopupHidesBoxButton() {
  // Empty entries in the list are skipped.
  return std::ranges::any_of(PopupManager::Popups,
                             [](const auto& popup) { return popup && popup->IsActive && popup->HideDrawButton; });
}

bool Recycling() {
  return std::ranges::any_of(BonusManager::ActiveBonusControllers,
                             [](const auto& booster) { return booster && booster->Type == "Recycle"; });
}

}  // namespace

bool MainMenuManager::CanBeShown() {
  return PlayerData::Instance()->Reached(TutorEvent::Gain900) &&
         (GameManager::Mode == FarmMode::Collect || GameManager::Mode == FarmMode::X2);
}

void MainMenuManager::ShowMainMenuButton() {
  if (!CanBeShown() || mainMenuButtonShow) return;
  mainMenuButtonShow = true;
  UIManager::Instance()->Accounting->ShowAccountingAddButton();
  const auto point_at_button = [](float) {
    TutorialManager::Instance()->UpdateMainMenu(false);
    TutorialManager::Instance()->SwitchFingerHide(false);
  };
  // The form that plays at once, so that a hide later in this frame has the last word.
  GameManager::Instance()->InvokeAfterAnim(MainMenuButton, "MainMenuButtonShow", point_at_button, 0);
}

void MainMenuManager::HideMainMenuButton() {
  // Keeps the hide animation from playing for a button that is already hidden.
  if (!mainMenuButtonShow) return;
  mainMenuButtonShow = false;
  MainMenuButton->Play("MainMenuButtonHide");
}

void MainMenuManager::ShowAlert() { MainMenuButtonSign->SetActive(true); }

void MainMenuManager::HideAlert() { MainMenuButtonSign->SetActive(false); }

void MainMenuManager::BoxButtonShow() {
  const PlayerData* player = PlayerData::Instance();
  if (!CanBeShown() || player->DrawingsCount <= 0 || Recycling()) return;
  MainMenuButtonBox->node().SetActive(true);
  MainMenuButtonBox->Play("DrawButtonShow");
  // The alert plays as long as drawingsClickedBefore is false, and again, whatever that flag says,
  // once UnlockArea9 is reached.
  const bool alert = !player->drawingsClickedBefore || player->Reached(TutorEvent::UnlockArea9);
  MainMenuButtonBox->SetTrigger(alert ? "Alert" : "Idle");
}

void MainMenuManager::BoxButtonHide() { MainMenuButtonBox->node().SetActive(false); }

void MainMenuManager::HideHudEntries(bool withMenuButton) {
  HideAlert();
  BoxButtonHide();
  if (withMenuButton) HideMainMenuButton();
}

void MainMenuManager::UpdateCardMenuOnce() {
  // Counts the calls still waiting. Three quick calls raise it to 3, their callbacks lower it to
  // 2, 1 and 0, and only the last one redraws the summary.
  ++updateCardAttempts;
  MainMenuButtonBoxCounter->SetText(PlayerData::Instance()->DrawingsCount.ToString());
  const auto settle = [this] {
    if (--updateCardAttempts == 0) UpdateCardMenu();
  };
  GameManager::Instance()->InvokeWithDelay({this, settle}, GameManager::wait05Second);
}

void MainMenuManager::UpdateBoxCounter() {
  const RollingNumber boxes = PlayerData::Instance()->DrawingsCount;
  MainMenuButtonBoxCounter->node().SetActive(boxes > 0);
  MainMenuButtonBoxCounter->SetText(boxes.ToString());
  // Without boxes the button goes whatever is on screen. With boxes it comes back only if the shop
  // is closed and no active popup wants it hidden, and BoxButtonShow still applies its own
  // conditions.
  if (boxes <= 0) {
    BoxButtonHide();
  } else if (!IsActive && !PopupHidesBoxButton()) {
    BoxButtonShow();
  }
}

void MainMenuManager::UpdateCardMenu() {
  UpdateBoxCounter();
  const int kinds = std::ssize(DbManager::GetIncomeMakerTypes());
  const auto [level, complete] = SummariseCollection(kinds);
  ProfitUI& counters = *UIManager::Instance()->Accounting;
  counters.PuzzleCounter->SetText(Format("{0}/{1}", complete, kinds));
  counters.PuzzleImageFilter->color = DrawingManager::GetColor(level);
  // The cast comes before the division, so 3 of 12 fills 0.25 and not 0. There must be at least
  // one kind of plant.
  counters.PuzzleImageFilter->fillAmount = static_cast<float>(complete) / kinds;
  // The sprites are ordered by level with Unlocked at index 0, so the list has to grow along with
  // AdditionalBonusLevel; `at` throws for a level without a sprite.
  counters.PuzzleAccountImage->sprite =
      counters.PuzzzleAcountingSprites.at(static_cast<int>(level) - static_cast<int>(AdditionalBonusLevel::Unlocked));
}

}  // namespace ludrel
