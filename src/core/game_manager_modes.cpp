// The farm's modes, the four buttons that switch them, and what the tutorial has opened to the player.
#include <algorithm>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/social/gift_manager.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// The scale at which a pressed button rests. The press animation ends on it and
// SpriteButtonPressed sets it directly, so both routes leave a button the same size.
constexpr float kPressedScale = 1.25f;
// The length of one phase. ScaleButton's formula counts on it: with 0.08 s left the blend is
// (0.125 - 0.08) * 8 = 0.36, and with 0 left it is exactly 1. A value above 0.125 would make the
// blend start below zero.
constexpr float kPhaseSeconds = 0.08f;

Color Grey(float brightness) { return {brightness, brightness, brightness, 1}; }

// A node without an Image keeps its look.
void Tint(const Ref<Node>& button, Color color) {
  if (const auto image = button->Get<Image>()) image->color = color;
}

void SetModeButtonsInteractable(bool interactable) {
  const UIManager& hud = *UIManager::Instance();
  for (const Ref<Button>& button : {hud.BuildButton, hud.FacebookButton, hud.EcoButton, hud.X2Button}) {
    button->interactable = interactable;
  }
}

// Takes the mode of the tapped button, not the mode that results. SwitchToMode therefore reports a
// tap on the Eco button both when it turns Eco on and when it turns it off.
void TellOfModeButton(FarmMode mode) {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (mode == FarmMode::Build) tutorial.UpdateBuildMode(true);
  if (mode == FarmMode::Eco) tutorial.UpdateEcoMode(true);
  if (mode == FarmMode::X2) tutorial.UpdateX2Mode(true);
  if (mode == FarmMode::AddFriendFarmers) {
    tutorial.UpdateAddFriends(true, true);
    UIManager::Instance()->UpdateGifts();
    GiftManager::Instance()->UpdateGiftStatus(true);
    UIManager::EnableInput();
  }
}

bool Reached(TutorEvent step) { return PlayerData::Instance()->Reached(step); }

}  // namespace

// In these modes OnPause does nothing and the payday popup is held back.
bool GameManager::ModeIsExclusive() {
  return Mode == FarmMode::Harvest || Mode == FarmMode::Recycle || Mode == FarmMode::GoogleActivity;
}

// Sets the mode even when nothing can be redrawn. The harvest save comes first, while `Mode` still
// holds the old value.
void GameManager::SetMode(FarmMode mode) {
  if (mode == FarmMode::Harvest) {  // The last save until the harvest is over.
    // Cleared before the save so that the stored player carries the lowered flag too.
    PlayerData::Instance()->ShowHarvestNotification = false;
    Stamp(*PlayerData::Instance());
    PlayerData::Save();
  }
  const Ref<UIManager> hud = UIManager::Instance();
  // Must be taken before `Mode` is overwritten: the two checks below and the UI update all need to
  // know which mode is being left.
  PreviousMode = Mode;
  // Moving from GoogleActivity to itself keeps the panel up.
  if (hud && mode != FarmMode::GoogleActivity && PreviousMode == FarmMode::GoogleActivity) hud->HideBlackGamePanel();
  if (hud && mode == FarmMode::Collect && PreviousMode == FarmMode::Recycle) hud->MainMenu->ShowMainMenuButton();
  Mode = mode;
  // By now the mode has changed; only the work on the buttons, plots and touch input is skipped,
  // as it is when the main menu covers the farm.
  if (!hud || MainMenuManager::IsActive) return;

  hud->UpdateMode(PreviousMode);
  for (IncomeMaker* plot : Plots()) plot->UpdateMode();
  Input::SetMultiTouchEnabled(false);
  if (ModeIsExclusive())
    Instance()->InvokeWithDelay([] { TutorialManager::Instance()->DisableFinger(); }, wait05Second);
}

// Makes each button a toggle. In Eco, a tap on Eco plays its release and returns to Collect; a tap
// on X2 plays Eco's release, sets X2 and then plays the press of the X2 button.
void GameManager::SwitchToMode(FarmMode switchToMode, Ref<Button> modeButton) {
  const UIManager& hud = *UIManager::Instance();
  SFX::TapButton();
  // These four checks read the mode being left, so they have to run before SetMode replaces it. In
  // Collect none applies and no button is released.
  if (Mode == FarmMode::Build) StartRoutine(PlayButtonOutClickAnimation(hud.BuildButton->node()));
  if (Mode == FarmMode::AddFriendFarmers) StartRoutine(PlayButtonOutAnimation(hud.FacebookButton->node()));
  if (Mode == FarmMode::Eco) StartRoutine(PlayButtonOutAnimation(hud.EcoButton->node()));
  if (Mode == FarmMode::X2) StartRoutine(PlayButtonOutAnimation(hud.X2Button->node()));

  if (switchToMode == Mode) {
    SetMode(FarmMode::Collect);
  } else {
    SetMode(switchToMode);
    StartRoutine(PlayButtonInAnimation(modeButton->node()));
  }
  // Told last, once the mode is in place.
  TellOfModeButton(switchToMode);
  BonusManager::UpdateAllControllers();
}

void GameManager::SwitchBuild() { SwitchToMode(FarmMode::Build, UIManager::Instance()->BuildButton); }

void GameManager::SwitchFriendFarmers() {
  SwitchToMode(FarmMode::AddFriendFarmers, UIManager::Instance()->FacebookButton);
}

void GameManager::SwitchEco() { SwitchToMode(FarmMode::Eco, UIManager::Instance()->EcoButton); }

void GameManager::SwitchX2() { SwitchToMode(FarmMode::X2, UIManager::Instance()->X2Button); }

// Two phases, about 0.16 s in all: the button overshoots to 1.35 and settles at 1.25.
Routine GameManager::PlayButtonInAnimation(Ref<Node> target) {
  return ScaleButton(target, true, {1, 1.35f, kPressedScale});
}

// Starts from the scale the button has now, not from the pressed scale, so a button caught at
// another size does not jump.
Routine GameManager::PlayButtonOutAnimation(Ref<Node> target) {
  return ScaleButton(target, false, {target->Scale().x, 1});
}

// The Build button swells to 1.5 before it shrinks to 1, which takes one phase more than the plain
// release.
Routine GameManager::PlayButtonOutClickAnimation(Ref<Node> target) {
  return ScaleButton(target, false, {target->Scale().x, 1.5f, 1});
}

// Walks through the scales pair by pair, one phase for each step, so a list of three gives two
// phases. The node and the list are taken by value because the routine goes on living across
// frames, after the caller's own values are gone.
Routine GameManager::ScaleButton(Ref<Node> target, bool pressing, std::vector<float> scales) {
  std::vector<Ref<Node>>& playing = pressing ? playingIn : playingOut;
  const std::vector<Ref<Node>>& opposite = pressing ? playingOut : playingIn;
  SetButtonNotInteractable();
  playing.push_back(target);
  for (size_t phase = 1; phase < scales.size(); ++phase) {
    // The opposite list is looked up again on each frame. If the button is in it, the remaining
    // phases are skipped and only the tint, the removal and the unlocking below still happen.
    for (float left = kPhaseSeconds; left > 0 && std::ranges::count(opposite, target) == 0;) {
      // Stopping at 0 makes the last frame of a phase land on its target. Going from 1 to 1.35
      // with 0.04 s left, the blend is 0.68 and the scale 1.238; with 0 left it is 1.35, however
      // long the frame was.
      left = std::max(0.f, left - Time::Delta());
      // Each phase starts a third of the way in, which makes the button snap.
      const float scale = std::lerp(scales[phase - 1], scales[phase], (0.125f - left) * 8);
      target->SetScale(scale);
      co_await EndOfFrame();
    }
  }
  // Set outside the loops, so that a button whose phases were skipped still gets the brightness of
  // its new state.
  Tint(target, Grey(pressing ? 0.8f : 1));
  std::erase(playing, target);
  SetButtonInteractable();
}

void GameManager::SetButtonNotInteractable() { SetModeButtonsInteractable(false); }

void GameManager::SetButtonInteractable() { SetModeButtonsInteractable(true); }

// Sets the pressed look at once, without a routine and without locking the buttons. The tint is
// darker than the 0.8 that the animation leaves.
void GameManager::SpriteButtonPressed(Ref<Button> button) {
  button->node().SetScale(kPressedScale);
  Tint(button->node(), Grey(0.5f));
}

void GameManager::SpriteButtonNotPressed(Ref<Button> button) {
  button->node().SetScale(1);
  Tint(button->node(), Grey(1));
}

// IncomeMakersCount counts unlocked plots only, so areas that are registered but still locked do
// not help to reach the limit.
bool GameManager::CanHarvest() {
  return Reached(TutorEvent::Gain16M) && IncomeMakersCount() >= FarmSettings::AreasToUnlockHarvest;
}

// Once the game has been rated the answer stays false. Before that, one finished harvest is
// enough, or an unlocked plot in area 3; the pointer is checked because that area may have no
// plot.
bool GameManager::CanRate() {
  const PlayerData& player = *PlayerData::Instance();
  const IncomeMaker* third = GetIncomeMaker(3);
  return !player.gameHasRate && (player.HarvestRounds > 0 || (third && third->Unlocked));
}

bool GameManager::CanX2() { return Reached(TutorEvent::UnlockArea2); }

bool GameManager::CanBuild() { return Reached(TutorEvent::Gain15); }

bool GameManager::CanEco() { return Reached(TutorEvent::IncreaseAll3x); }

// The remaining time can be negative after an absence longer than the boost, and that counts as
// over.
bool GameManager::MaxEco() { return PlayerData::Instance()->maxEcoTime.TotalSeconds() > 0; }

bool GameManager::FBAvailable() { return Reached(TutorEvent::Recycle); }

bool GameManager::SocialAvailable() { return Reached(TutorEvent::Gain900) && Mode == FarmMode::AddFriendFarmers; }

}  // namespace ludrel
