/*
 * Handles the parts of the HUD that do not hang on a change of mode: the input lock, the masks,
 * the level display, the toasts and the openers of popups. The lock works on the static list
 * AllButtons, which is filled at Start and again when loading ends. Toasts pick their slot through
 * ChooseToast. The openers for shares and the puzzle first check whether they may interrupt, and
 * then clear the screen through ClearScreenFor.
 */
#include "shell/ui_manager.h"

#include <algorithm>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "features/drawings/puzzle_manager.h"
#include "features/quests/quests_manager.h"
#include "features/shop/daily_rewards_manager.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/connection_util.h"
#include "services/server_time.h"
#include "shell/experience_ui.h"
#include "shell/popups/bonus_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/widgets/animation_hooks.h"
#include "shell/world/touch_trail.h"

namespace ludrel {
namespace {

constexpr float kMaskSeconds = 0.35f;
constexpr float kThumbDown = 180;

// Reaches just the buttons found by the last CollectButtons; one created later is not locked or
// unlocked here. Empty references are skipped.
void SetAllInteractable(bool interactable) {
  for (const Ref<Button>& button : UIManager::AllButtons) {
    if (button) button->interactable = interactable;
  }
}

/// The shop has its own sounds, so toasts keep quiet over it.
bool ToastsAreHeard() { return !MainMenuManager::IsActive || PopupManager::PopupIsShown(); }

// Gives null when every toast is busy or the list is empty, so callers need a fallback.
Ref<BonusPopup> FirstFree(const std::vector<Ref<BonusPopup>>& toasts) {
  const auto found = std::ranges::find_if(toasts, [](const auto& toast) { return !toast->IsActive(); });
  return found == toasts.end() ? nullptr : *found;
}

// The two popups that the shares and puzzle openers must not close.
bool PopupMustStay() { return PopupManager::DailyDoubleShown() || PopupManager::PuzzleShown(); }

/// Closes the shop and any popup, and then opens something in their place.
void ClearScreenFor(void (*open)()) {
  MainMenuManager::Instance()->HideMainMenu();
  // An open popup gets the opener as a callback to its closing; with none, the opener runs at
  // once. It is a plain function pointer, so a lambda passed here cannot capture anything.
  if (PopupManager::PopupIsShown()) {
    PopupManager::Instance()->ClosePopup(open, true, true);
  } else {
    open();
  }
}

}  // namespace

bool UIManager::CanPuzzleManagerShow() { return PlayerData::Instance()->Reached(TutorEvent::OpenDraw4); }

bool UIManager::NeedToIntroduceStorage() {
  return !PlayerData::Instance()->StorageIntroduced && PlayerData::Instance()->LaunchesCount > 1;
}

Sprite UIManager::StopBuildIndicationSprite() { return Sprite::Load("hud/progressBarStripe"); }

void UIManager::OnCreate() {
  SetInstance(this);
  for (const Ref<Text>& text : {PayDayCounterFarmerMode, Rank, X2ForBuckDescription}) {
    if (text) text->font = TF::GetLudrelFont();
  }
}

void UIManager::Start() {
  Experience->Title->SetText(TF::GetTitleForLevel(PlayerData::Instance()->CurrentLevel()));
  SessionEarnings->SetText(PlayerData::Instance()->Earnings.ToString());
  CollectButtons();
  StartRoutine(FinishStart());
}

// Starts from an empty list, so a second call does not leave duplicates.
void UIManager::CollectButtons() {
  AllButtons.clear();
  for (Button* button : Scenes::FindAll<Button>()) AllButtons.emplace_back(button);
}

Routine UIManager::FinishStart() {
  while (GameManager::LoadInProgress) co_await NextFrame();
  CollectButtons();  // The popups scene arrives after this one.
}

void UIManager::DisableInput() { SetAllInteractable(false); }

void UIManager::EnableInput() {
  SetAllInteractable(true);
  // This comes after the general unlock, so that what the bonus manager decides for the booster
  // buttons is not overwritten.
  if (BonusManager::Instance()) BonusManager::Instance()->SwitchAllBoosterButtonInteractable();
}

void UIManager::ShowBlackMask() {
  BlackMask->SetActive(true);
  // A hide still under way would end by switching the mask off, so it is killed before the mask
  // scales back to 1.
  Tween::Kill(*BlackMask);
  Tween::On(*BlackMask).Scale(1, kMaskSeconds);
}

void UIManager::HideBlackMask() {
  Tween::Kill(*BlackMask);
  // The mask grows to 1.2 and is deactivated only when the tween ends, which keeps the way out
  // visible.
  Tween::On(*BlackMask).Scale(kHiddenMaskScale, kMaskSeconds).Call({this, [this] { BlackMask->SetActive(false); }});
}

void UIManager::ShowBlackGamePanel() {
  if (BlackGamePanel->ActiveSelf()) return;
  BlackGamePanel->SetActive(true);
  MainMenu->HideMainMenuButton();
}

void UIManager::HideBlackGamePanel() {
  // Without this check, a call while the panel is down would bring all the buttons back.
  if (!BlackGamePanel->ActiveSelf()) return;
  BlackGamePanel->SetActive(false);
  if (Tutorial) Tutorial->SwitchFingerHide(false);
  ShowAllButtons();
}

void UIManager::StartLoading(bool withBlackPanel) {
  if (withBlackPanel) BlackGamePanel->SetActive(true);
  LoadingObject->SetActive(true);
}

// Takes the panel down even if StartLoading did not raise it and, unlike HideBlackGamePanel, does
// not bring the buttons back.
void UIManager::StopLoading() {
  BlackGamePanel->SetActive(false);
  LoadingObject->SetActive(false);
}

void UIManager::UpdateIncome() { Accounting->UpdateUI(); }

void UIManager::CatchGainedCoin(Ref<Image> flyingCoin) { Accounting->CatchCoin(flyingCoin); }

void UIManager::UpdateLevel(const std::string& title) {
  Experience->Title->SetText(title);
  ShowLevelNumber();
  // Level 1 is where a player begins and not a gain, so it gets no animation or sound.
  if (PlayerData::Instance()->CurrentLevel() != 1) {
    Experience->NewLevel->PlayFromStart("NewLevelShow");
    SFX::LvlUp();
  }
  UpdateX2Allert();
}

// The bar shows progress within the level: if it starts at 100 XP and the next one at 300, 150 XP
// fill (150 - 100) / (300 - 100) = 0.25. At the last implemented level there is no next threshold,
// and the bar stays full.
void UIManager::UpdateXp() {
  const PlayerData* player = PlayerData::Instance();
  const int level = player->CurrentLevel();
  float fill = 1;
  if (DbManager::IsLevelImplemented(level + 1)) {
    const int start = DbManager::GetStartXpForLevel(level);
    const int span = DbManager::GetStartXpForLevel(player->NextLevel()) - start;
    fill = static_cast<float>(player->Expirience() - start) / static_cast<float>(span);
  }
  Experience->Filler->fillAmount = fill;
  ShowLevelNumber();
}

void UIManager::ShowLevelNumber() {
  const std::string level = std::to_string(PlayerData::Instance()->CurrentLevel());
  Experience->Level->SetText(level);
  NewLevelControl->PlayerLevelOnPopup->SetText(level);
}

void UIManager::ShowRank() {
  SFX::TapButton();
  Rank->SetText(TF::GetTitleForLevel(PlayerData::Instance()->CurrentLevel()));
  Rank->node().Get<Animator>()->PlayFromStart("RankFade");
}

// If all toasts are busy, the first is reused, whatever number was asked for. Otherwise a number
// is clamped to the list, so 5 among three toasts gives index 2, and that toast may be busy
// itself. BonusPopups must not be empty.
Ref<BonusPopup> UIManager::ChooseToast(int concretePopupNumber) const {
  Ref<BonusPopup> free = FirstFree(BonusPopups);
  if (!free) return BonusPopups.front();
  if (concretePopupNumber < 0) return free;
  return BonusPopups[std::min<size_t>(concretePopupNumber, BonusPopups.size() - 1)];
}

void UIManager::ShowBonusPopup(const std::string& formatingDescription, const std::string& formatingValue, float angle,
                               int concretePopupNumber) {
  // This overload also keeps quiet while a finger is on the screen; the other two do not check for
  // that.
  if (ToastsAreHeard() && !TouchTrail::TouchPressed()) SFX::FarmerSound();
  const Ref<BonusPopup> toast = ChooseToast(concretePopupNumber);
  toast->HandImage->SetEuler(angle, 0, 0);
  toast->Show(formatingDescription, formatingValue);
}

void UIManager::ShowBonusPopup(const std::string& description, float angle, int concretePopupNumber) {
  if (ToastsAreHeard()) SFX::FarmerSound();
  const Ref<BonusPopup> toast = ChooseToast(concretePopupNumber);
  toast->HandImage->SetEuler(angle, 0, 0);
  toast->Show(description);
}

void UIManager::ShowBonusPopup(const std::string& description, int concretePopupNumber) {
  if (ToastsAreHeard()) SFX::PopUpMessage();
  ChooseToast(concretePopupNumber)->Show(description);
}

void UIManager::ShowDrawingFound(int /*area*/) {
  SFX::PopUpMessage();
  const Ref<BonusPopup> toast = FirstFree(ShoeboxPopups);
  (toast ? toast : ShoeboxPopups.front())->Show();

  const Ref<Node> box = Templates::Instantiate("DrawingFound", *DrawingFound);
  // Second half of the show: the box flies to the goal within a quarter of a second and then
  // destroys itself. It is a fresh copy for each find, so several can be under way at once.
  const auto fly = [this, box] {
    SFX::PopUpGotBox();
    Tween::On(*box).Move(DrawingGoal->Position(), 0.25f).Call({box, [box] { Destroy(box); }});
  };
  GameManager::Instance()->InvokeAfterAnim(box->Get<Animator>(), "Show", {this, fly});
}

void UIManager::ShowIncreseEco() {
  GameManager::Instance()->InvokeWithDelay(
      [] { PopupManager::Instance()->ShowPopup(PopupType::IncreaseEco10, true, true); }, GameManager::wait01Second);
}

void UIManager::ShowDailyRewardsPopup() {
  SFX::TapButton();
  // The window needs both a connection and a known server time. If either is missing, a toast with
  // the thumb down explains it.
  if (ConnectionUtil::ConnectedToInternet() && ServerTime::Instance()->HasTime()) {
    DailyRewardsManager::Instance()->ShowWindow();
  } else {
    ShowBonusPopup(TF::Get("Main.adEventCancelled.adCancelledPanel.popupTable.panelDesc"), kThumbDown, -1);
  }
}

void UIManager::ShowQuestsPopup() {
  SFX::TapButton();
  QuestsManager::Instance()->ShowPopup();
}

// All checks come before the sound, so a refused tap stays silent. The shares popup itself is
// among them, or a second tap would close and reopen it.
void UIManager::ShowSharesPopup() {
  if (GameManager::Mode != FarmMode::Collect || !PlayerData::Instance()->Reached(TutorEvent::Gain900)) return;
  if (PopupMustStay() || PopupManager::IsShown(PopupType::SharesPopup)) return;
  SFX::TapButton();
  ClearScreenFor([] { PopupManager::Instance()->ShowPopup(PopupType::SharesPopup, true, true); });
}

void UIManager::ShowPuzzleInfo() {
  if (GameManager::Mode != FarmMode::Collect) return;
  const auto open = [] { PuzzleManager::Instance()->ShowPuzzlePanel(); };
  // An active puzzle manager is asked directly, before PopupMustStay could refuse and without
  // closing anything.
  if (PuzzleManager::IsActive()) {
    open();
  } else if (!PopupMustStay()) {
    ClearScreenFor(open);
  }
}

void UIManager::ShowPlaneBonusPopup() { PopupManager::Instance()->ShowPopup(PopupType::PlaneBonusPopup, true, false); }

void UIManager::ShowLudrelStoragePopup() {
  PopupManager::Instance()->ShowPopup(PopupType::LudrelStoragePopup, true, true);
}

void UIManager::UpdateCardMenu() { MainMenu->UpdateCardMenu(); }

}  // namespace ludrel
