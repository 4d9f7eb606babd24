/*
 * Opens, switches and closes the shop overlay. The tab methods pick a page through SelectTab and
 * then call Present, which opens the overlay if IsActive is false and otherwise only re-aims the
 * tutorial pointer. HideMainMenu closes it again and lets RestoreHud bring back what the current
 * farm mode needs. RefreshOnShow links the two halves: hiding the pages raises it, and RefreshAll
 * clears it after refilling the slots.
 */
#include "features/shop/main_menu_manager.h"

#include <algorithm>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/settings_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// How far above its place the overlay waits for its animation.
constexpr float kParkingHeight = 1900;

bool PopupBlocksTabs() { return PopupManager::DailyDoubleShown() || PopupManager::PuzzleShown(); }

bool PremiumTabsAreOpen() { return PlayerData::Instance()->Reached(TutorEvent::Gain900) && !PopupBlocksTabs(); }

void UpdatePointer() { TutorialManager::Instance()->UpdateMainMenu(false); }

/// The step of buying a box ends when the box has become dearer than this.
void NoteBoxPriceForTutorial() {
  const auto tutorial = TutorialManager::Instance();
  // A zero startTutorialDrawCount means that no price has been noted yet. Later visits keep the
  // first price, or the comparison would move along with the box.
  if (TutorialManager::currentTutorialEvent() != TutorEvent::BuyDraw || !tutorial->startTutorialDrawCount.IsZero())
    return;
  if (const Bonus* box = tutorial->BuyDrawWithCoin->Item) tutorial->startTutorialDrawCount = box->Price;
}

void MarkShown() {
  MainMenuManager::mainMenuShow = true;
  if (GameManager::Mode == FarmMode::X2) BonusManager::UpdateAllControllers();
}

}  // namespace

void MainMenuManager::OnCreate() {
  SetInstance(this);
  mainMenuAnimator = MainMenu->Get<Animator>();
  // A progress reset begins on the settings page, and so leaves the flag set.
  IsActive = false;
}

void MainMenuManager::Start() {
  // These flags are static and outlive the object. A leftover mainMenuButtonShow would make
  // ShowMainMenuButton return without showing anything.
  mainMenuShow = false;
  mainMenuButtonShow = false;
}

void MainMenuManager::RefreshAll(bool force) {
  // On an opening, SelectTab has just raised RefreshOnShow, so the delayed call from Present does
  // refill the slots unless another call did so in the meantime.
  if (!RefreshOnShow && !force) return;
  using enum GameCurrency;
  const BuyItemController::Types boxes = {BonusType::AddDrawings};
  BuyItemController::RefreshStorageMenu();
  BuyItemController::Refresh({Shares}, std::nullopt, {}, true);
  BuyItemController::RefreshSingleCurrency(Bucks, {}, {}, true);
  BuyItemController::Refresh({RealMoney}, std::nullopt, {}, true);
  BuyItemController::Refresh({Coins}, std::nullopt, boxes, true);
  BuyItemController::Refresh({Shares, Bucks, Coins}, std::nullopt, boxes, false);
  BuyItemController::Refresh({Shares, Bucks, Coins},
                             BuyItemController::Types{BonusType::AddDrawings, BonusType::NewCard}, {}, true);
  RefreshOnShow = false;
}

void MainMenuManager::ImitateMainMenu() {
  HideHudEntries(true);
  RefreshAll(false);
  UpdateCardMenu();
  // Raises RefreshOnShow again, so the slots are refilled once more when the overlay really opens.
  HideAllSubMenus();
}

void MainMenuManager::ShowMainMenu() {
  if (GameManager::shoeBoxShow) return;
  const auto hud = UIManager::Instance();
  hud->Accounting->HideAccountingAddButton();
  MarkShown();
  ShowCoinMenu();
  hud->StopLoading();
  hud->HideGiftButton();
  TutorialManager::Instance()->SwitchFingerHide(true);
}

void MainMenuManager::ShowCoinMenu() {
  SelectTab(*CoinsMenuButton, *CoinsMenu);
  NoteBoxPriceForTutorial();
  Present(PointerUpdate::Delayed);
}

void MainMenuManager::ShowSharesMenu() {
  SelectTab(*SharesMenuButton, *SharesMenu);
  Present(PointerUpdate::AtOnce);
}

void MainMenuManager::ShowBucksMenu() {
  if (!PremiumTabsAreOpen()) return;
  SelectTab(*BucksMenuButton, *BucksMenu);
  UpdateCardMenu();
  // Present returns false on a mere change of tab, so the close button is switched on only by an
  // opening.
  if (Present(PointerUpdate::AtOnce)) CloseButton->SetActive(true);
}

void MainMenuManager::ShowStorageMenu() {
  // Unlike the tabs behind PremiumTabsAreOpen, storage does not wait for Gain900.
  if (PopupBlocksTabs()) return;
  SelectTab(*StorageMenuButton, *StorageMenu);
  StorageMenuLocker->SetActive(std::ranges::any_of(PlayerData::Instance()->GainedBonuses(), [](const Bonus* bonus) {
    return bonus->Type == BonusType::MaximizeStorage;
  }));
  Present(PointerUpdate::AtOnce);
}

void MainMenuManager::ShowShoeBoxMenu(bool updateMainMenu) {
  if (!PremiumTabsAreOpen()) return;
  SelectTab(*ShoeBoxMenuButton, *ShoeBoxMenu);
  UpdateShoeBoxLocker();
  // None holds the pointer back only while the overlay opens. If it is open already, Present
  // updates the pointer whatever is passed.
  Present(updateMainMenu ? PointerUpdate::AtOnce : PointerUpdate::None);
}

void MainMenuManager::ShowIAPMenu() {
  if (!PremiumTabsAreOpen()) return;
  SelectTab(*IAPMenuButton, *IAPMenu);
  MarkShown();
  NoteBoxPriceForTutorial();
  if (Present(PointerUpdate::AtOnce)) UIManager::Instance()->Accounting->HideAccountingAddButton();
}

void MainMenuManager::ShowSettingsMenu() {
  SelectTab(*SettingsMenuButton, SettingsMenu->node());
  SettingsMenu->Show();
  // Done once per opening; HideMainMenu enables the plots again.
  if (Present(PointerUpdate::AtOnce)) GameManager::Instance()->DisableAllIncomeMakers();
}

void MainMenuManager::SelectTab(Node& button, Node& page) {
  if (PopupManager::PopupIsShown()) PopupManager::Instance()->ClosePopup();
  SFX::TapButton();
  Tween::On(button).Scale(1.1f, 0.15f).Scale(1, 0.15f);
  // The alert and the box button go for every page, but the shares page leaves the menu button as
  // it is.
  HideHudEntries(SharesMenu != &page);
  // Turns off every page, the chosen one included, so it has to come before the page is activated.
  HideAllSubMenus();
  page.SetActive(true);
}

bool MainMenuManager::Present(PointerUpdate onOpening) {
  if (IsActive) {
    UpdatePointer();
    return false;
  }
  const auto hud = UIManager::Instance();
  const auto game = GameManager::Instance();
  SFX::PopUpOpen();
  // Moved away before MainMenu is activated, so that the overlay is not seen in its final place
  // ahead of the animation.
  hud->MainMenuChild->At(hud->MainMenuChild->LocalPosition().x, -kParkingHeight);
  MainMenu->SetActive(true);
  Input::SetMultiTouchEnabled(false);
  // Paired with EnableInput in `arrived`: input stays off until the callback of the animation has
  // run.
  UIManager::DisableInput();
  const auto arrived = [this] {
    UpdateCardMenu();
    UIManager::EnableInput();
  };
  game->InvokeAfterAnim(mainMenuAnimator, "ShowMainMenu", {this, arrived});
  game->InvokeWithDelay({this, [this] { RefreshAll(false); }}, GameManager::wait05Second);
  // UpdateBoxCounter reads this flag, so the UpdateCardMenu call in `arrived` does not bring the
  // box button back over the open shop.
  IsActive = true;

  if (onOpening == PointerUpdate::AtOnce) UpdatePointer();
  if (onOpening == PointerUpdate::Delayed) game->InvokeWithDelay(UpdatePointer, GameManager::wait05Second);
  TutorialManager::Instance()->SwitchFingerHide(true);
  hud->HideAllButtons();
  return true;
}

void MainMenuManager::UpdateShoeBoxLocker() {
  const PlayerData* player = PlayerData::Instance();
  ShoeBoxLocker->SetActive(!player->Reached(TutorEvent::OrderDraw));
  if (!ShoeBoxLocker->ActiveSelf()) return;
  // The locker has two stages. Before UnlockArea9 the text gives the number of boxes and the
  // counter aims at that event; from then on the counter aims at OrderDraw.
  const bool all_plants = player->Reached(TutorEvent::UnlockArea9);
  ShoeBoxLockerDescriptionText->SetText(all_plants
                                            ? TF::Get("Main.Drawings.LockedEat.text")
                                            : Format(TF::Get("DrawingsButtonUnlockText"), player->DrawingsCount));
  const TutorEvent target = all_plants ? TutorEvent::OrderDraw : TutorEvent::UnlockArea9;
  // The progress is made of the enum's own numbers: event 12 on the way to target 20 reads 12/20.
  // Adding or moving a TutorEvent therefore changes what the player sees.
  ShoeBoxLockerCounterText->SetText(
      Format("{0}/{1}", static_cast<int>(TutorialManager::currentTutorialEvent()), static_cast<int>(target)));
}

void MainMenuManager::HideAllSubMenus() {
  for (const auto& page : {CoinsMenu, BucksMenu, SharesMenu, StorageMenu, ShoeBoxMenu, IAPMenu}) page->SetActive(false);
  SettingsMenu->node().SetActive(false);
  RefreshOnShow = true;
}

void MainMenuManager::HideMainMenu() {
  // A second call must not replay the sounds or restore the HUD again.
  if (!IsActive) return;
  const auto game = GameManager::Instance();
  mainMenuShow = false;
  HideAllSubMenus();
  SFX::TapButton();
  SFX::BackToGame();
  UpdatePointer();
  // A popup that is still open holds back the menu button here and keeps the plots disabled below.
  // In X2 mode RestoreHud can still show the button.
  if (!PopupManager::PopupIsShown()) ShowMainMenuButton();
  BoxButtonShow();
  MainMenu->SetActive(false);
  if (!PopupManager::PopupIsShown()) game->EnableAllIncomeMakers(true);
  // Cleared first: the HUD ignores a change of mode while the shop is open.
  IsActive = false;
  RestoreHud();
  // A goal that was met inside the shop counts once the shop has closed.
  game->InvokeWithDelay([] { TutorialManager::Instance()->TryFinishTutorStep(false); }, GameManager::wait01Second);
}

void MainMenuManager::RestoreHud() {
  // Read once, so the tests below follow the mode at closing time even if SwitchBuild or SwitchEco
  // changes GameManager::Mode.
  const FarmMode mode = GameManager::Mode;
  if (mode == FarmMode::Build) GameManager::Instance()->SwitchBuild();
  if (mode == FarmMode::Eco) GameManager::Instance()->SwitchEco();
  // X2 gets the menu button and the mods button instead of the full set, and GoogleActivity gets
  // nothing back.
  if (mode == FarmMode::X2) {
    ShowMainMenuButton();
    UIManager::Instance()->ShowModsButton();
    BonusManager::UpdateAllControllers();
  } else if (mode != FarmMode::GoogleActivity) {
    UIManager::Instance()->ShowAllButtons();
  }
}

}  // namespace ludrel
