/*
 * Carries one booster from the grant of its time, through the countdown by frames or by an
 * absence, to StopPerforming. A counter above zero in PlayerData means that the booster performs,
 * while the income multiplier reads BonusManager::ActiveBonusControllers; starting, resuming and
 * stopping must keep these two records in step. Taps only select the booster and open a popup; the
 * time itself comes in through Perform or AddBonusTime.
 */
#include "core/boosters/bonus_controller.h"

#include <algorithm>
#include <stdexcept>

#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

float BonusController::GetBonusObjectsMultiplier(int area) {
  // Starting from 1 leaves income unchanged when nothing covers the area; running boosters worth 2
  // and 3 that both cover it give 6.
  float product = 1;
  for (const Ref<BonusController>& booster : BonusManager::ActiveBonusControllers) {
    if (booster && booster->Covers(area)) product *= booster->BoosterValue();
  }
  return product;
}

void BonusController::OnCreate() {
  for (const Ref<Text>& text : {SpecialField, CounterText}) {
    if (text) text->font = TF::GetLudrelFont();
  }
  if (SpecialField) SpecialField->node().SetActive(false);
  BonusManager::AllBonusControllers.push_back(this);
  BoosterButton->onClick.Add({this, &BonusController::OnClick});
}

void BonusController::Start() {
  // The multiplier comes first, since UpdateUI chooses the upgraded picture by it.
  RefreshMultiplier();
  UpdateUI();
  SetAnimationsRunning(IsPerforming());
  Log("The {} is created", Type);
}

void BonusController::Update() {
  if (GameManager::Instance()->InitInProcess) return;
  if (IsPerforming()) {
    // A saved booster is normally resumed by the credit of the absence, but a clock set back credits none.
    if (!InRunningSet()) Resume();
    if (SpecialField) SpecialField->SetText(TimeLeft());
    // With UpdateWhilePopup off, the remaining time stands still as long as a popup is shown.
    if (UpdateWhilePopup || !PopupManager::PopupIsShown()) SetBonusTimeCounter(BonusTimeCounter() - Time::Delta());
    if (CounterText) CounterText->SetText(TimeLeft());
    ColourCounter();
    // performFlag still holds the previous frame's state here, so the animation starts once at the
    // beginning of a run and not on every frame.
    if (IsActive() && !performFlag) AnimateBonus();
    // The subtraction above may have taken the counter to zero or below; StopPerforming sets it to
    // exactly 0 and may show the closing popup.
    if (!IsPerforming()) StopPerforming(false);
  }
  performFlag = IsPerforming();
}

std::string BonusController::BoosterName() const { return ToString(boosterType); }

const Bonus& BonusController::Bonus() const {
  // The catalogue is searched once and the result kept. A failed search leaves the pointer null,
  // so the next call searches again before it throws.
  if (!mainBonus) mainBonus = ludrel::Bonus::GetBonusByBonusObject(BoosterName());
  if (!mainBonus) throw std::out_of_range("The catalogue has no bonus for the booster " + BoosterName());
  return *mainBonus;
}

float BonusController::BoosterValue() const { return Bonus().Value * AdditionalMultiplier; }

// An area of 0 in the catalogue stands for all areas.
bool BonusController::Covers(int area) const { return Bonus().ForArea == 0 || Bonus().ForArea == area; }

bool BonusController::Unlocked() const {
  if (IsRecycle()) return GameManager::AnyIsUnlocked();
  // The plots are counted before one is looked up. The booster's enum value serves as the number
  // of its plot, so reordering BoosterBonusType would tie boosters to other plots.
  return GameManager::Mode == FarmMode::X2 && GameManager::IncomeInstances().size() == FarmSettings::MaxArea &&
         GameManager::GetIncomeMaker(static_cast<int>(boosterType))->Unlocked && !MainMenuManager::mainMenuShow;
}

float BonusController::InitialBonusTime() const { return BonusManager::Duration(boosterType); }

float BonusController::BonusTimeCounter() const { return PlayerData::Instance()->BonusCounters[BoosterName()]; }

void BonusController::SetBonusTimeCounter(float seconds) {
  PlayerData::Instance()->BonusCounters[BoosterName()] = seconds;
}

float BonusController::BonusTimeNotifierCounter() const {
  return PlayerData::Instance()->BonusTimeNotifierCounters[BoosterName()];
}

void BonusController::SetBonusTimeNotifierCounter(float seconds) {
  PlayerData::Instance()->BonusTimeNotifierCounters[BoosterName()] = seconds;
}

RollingNumber BonusController::Earnings() const { return PlayerData::Instance()->BonusEarnings[BoosterName()]; }

void BonusController::SetEarnings(const RollingNumber& earnings) {
  PlayerData::Instance()->BonusEarnings[BoosterName()] = earnings;
}

bool BonusController::LowCounterPerforming() const { return IsPerforming() && BonusTimeCounter() < kMinute; }

bool BonusController::CounterHMFormat() const { return BonusTimeCounter() >= kMinute && BonusTimeCounter() < kDay; }

bool BonusController::CounterDHMFormat() const { return BonusTimeCounter() >= kDay && BonusTimeCounter() < 30 * kDay; }

// The leading unit is never wrapped: the last second below a minute reads 60, not 0.
std::string BonusController::TimeLeft() const {
  // The cap keeps the cast within an int however much time has been bought. The added second makes
  // a counter of 0.4 read 1; 3725.4 becomes 3726, which is 1 hour and 2 minutes.
  const int left = static_cast<int>(std::min<double>(BonusTimeCounter() + 1.0, 31 * kDay));
  const int minutes = left % kHour / kMinute;
  // Recycle shows plain seconds at any length, the other boosters only in their last minute.
  if (IsRecycle() || LowCounterPerforming()) return Format(TF::Get("BonusController.Timer.Recycle"), left);
  if (CounterHMFormat()) return Format(TF::Get("Timers.HM"), left / kHour, minutes);
  if (CounterDHMFormat()) return Format(TF::Get("Timers.DHM"), left / kDay, left % kDay / kHour, minutes);
  return TF::Get("Timers.30days");
}

void BonusController::Perform(bool isForAll, float initialForBucksBonusTime) {
  // Time is granted first, because the label, the pictures and the running set's users all go by
  // IsPerforming.
  GrantTime(initialForBucksBonusTime);
  RefreshMultiplier();
  // The booster is in the set before the tutorial step is tried; the join inside Resume then finds
  // it there and adds nothing.
  JoinRunningSet();
  TutorialManager::Instance()->TryFinishTutorStep(false);
  Resume();
  if (!IsRecycle() && !isForAll) ShowValuePopup(PopupType::PostElement);
  BonusManager::UpdateAllControllers();
  UIManager::Instance()->UpdateX2Allert();
}

void BonusController::AddBonusTime(bool isForAll, float initialForBucksBonusTime) {
  // A booster that already runs only gets more time: its animations and the HUD are left as they
  // are.
  if (!IsPerforming()) return Perform(isForAll, initialForBucksBonusTime);
  GrantTime(initialForBucksBonusTime);
  if (!isForAll) ShowValuePopup(PopupType::PostElement);
}

void BonusController::GrantTime(float seconds) {
  // Time adds to what is left: 100 seconds remaining and a grant of 3600 make 3700. The notifier
  // is then set a day beyond that new end, at 90100.
  SetBonusTimeCounter(BonusTimeCounter() + (seconds != 0 ? seconds : InitialBonusTime()));
  SetBonusTimeNotifierCounter(BonusTimeCounter() + kDay);
}

bool BonusController::InRunningSet() const { return BonusManager::FindRunning(BoosterName()) == this; }

void BonusController::JoinRunningSet() {
  if (!InRunningSet()) BonusManager::ActiveBonusControllers.push_back(this);
}

// Serves a fresh start, a return from an absence and a saved booster found running by Update, so
// it must bear being called when the booster is already in the set.
void BonusController::Resume() {
  JoinRunningSet();
  AnimateBonus();
  if (ResolveUIOnStart) ResolveUISetting(true);
}

void BonusController::ShowValuePopup(PopupType type) const {
  PopupManager::Instance()->ShowPopup(type, true, true, {BoosterValue()});
}

void BonusController::StopPerforming(bool fromStart) {
  ShowRunningHints(false);
  SetBonusTimeCounter(0);
  // This changes the shared set, so a loop over ActiveBonusControllers must not stop boosters from
  // its body. The counter is already 0 here, so the refreshes below draw the booster as idle.
  std::erase(BonusManager::ActiveBonusControllers, Ref<BonusController>(this));
  if (ResolveUIOnStop) ResolveUISetting(false);
  UpdateUI();
  SetAnimationsRunning(false);
  if (LookupEarnings && ShowPopupOnOver && !fromStart) {
    if (IsRecycle()) GameManager::SetMode(FarmMode::Collect);
    // The popup is given the earnings before they are cleared below for the next run.
    PopupManager::Instance()->ShowPopup(ShowPopupTypeOnOver, true, false, {Earnings()});
  }
  SetEarnings(0);
  BonusManager::UpdateAllControllers();
  UIManager::Instance()->UpdateX2Allert();
  if (IsRecycle()) UIManager::Instance()->HideBlackMask();
}

void BonusController::SkipTime(float seconds, bool fromStart) {
  // The notifier runs down even for a booster that is not performing, hence its place before the
  // early return.
  SetBonusTimeNotifierCounter(std::max(0.f, BonusTimeNotifierCounter() - seconds));
  if (seconds <= 0 || !IsPerforming()) return;
  // With 300 seconds left, 120 away leave 180 and 500 away leave 0. ResetOnLostFocus ends the
  // booster after an absence of any length above zero.
  SetBonusTimeCounter(ResetOnLostFocus ? 0 : std::max(0.f, BonusTimeCounter() - seconds));
  if (!IsPerforming()) return StopPerforming(fromStart);
  RefreshMultiplier();  // At start-up the plots are credited before anything else has read the upgrades.
  Resume();
}

void BonusController::OnClick() {
  // While Recycle runs, taps on every booster are ignored.
  if (BonusManager::FindRunning(ToString(BoosterBonusType::Recycle)) || !Unlocked()) return;
  SFX::TapButton();
  if (IsRecycle()) {
    if (IsPerforming()) return;
    UIManager::DisableInput();
    BonusManager::SetSelectedBonusController(this);
    return ShowValuePopup(PopupType::PreRecycle);
  }
  BonusManager::Instance()->SwitchAllBoosterButtonInteractable();
  // The selection is made before either popup opens. A running booster is offered more time, an
  // idle one its first.
  BonusManager::SetSelectedBonusController(this);
  PopupManager::Instance()->SetElementPopupsImage(boosterType);
  if (IsPerforming()) {
    PopupManager::Instance()->ShowPopup(PopupType::ExtendElement, true, true);
  } else {
    ShowValuePopup(PopupType::PreElement);
  }
}

}  // namespace ludrel
