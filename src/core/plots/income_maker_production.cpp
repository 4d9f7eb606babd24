/*
 * Runs a plot frame by frame: the cycle counter fills IncomeSum, and Collect moves that sum to the
 * player. A manual plot stops after one cycle until it is touched, while an automatic one goes on
 * and collects by itself outside Recycle mode. Income is one long product over the cached
 * multipliers, which start at zero, so they have to be refreshed before a cycle is paid. Touch
 * turns one gesture into the action of the current mode, and UpdateMode redraws the panel for it.
 */
#include <cmath>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/plots/income_maker_ui.h"
#include "data/farm_settings.h"
#include "data/income_maker_economy.h"
#include "engine/engine.h"
#include "services/social/facebook_util.h"
#include "shell/profit_ui.h"
#include "shell/sfx.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// The offers begin with the first collect after a harvest, for a player who has tried recycling.
void ArmSpecialOffers() {
  PlayerData& player = *PlayerData::Instance();
  // Returns at once when the offers are already on, so later collects do not start the cooldown
  // again.
  if (player.HarvestRounds < 1 || player.SpecialOffersAvailable) return;
  if (!player.HarvestDoneForSpecialOffers || !player.RecycleAdShown) return;
  player.SpecialOffersAvailable = true;
  player.BundleCounter = FarmSettings::SpecialOffersCooldown;
  UIManager::Instance()->ShowSpecialOffersButton();
}

}  // namespace

void IncomeMaker::Update() {
  // While a round restarts the purse is already the new round's, and the plot still the old one's.
  if (!Unlocked || GameManager::Instance()->InitInProcess) return;
  // Comes before StepEco, so a cycle that ends in this frame is paid at the score from before the
  // frame's decay.
  UpdateCollectProgress();
  if (GameManager::Mode == FarmMode::Eco) UpdateEco();
  StepEco();
}

void IncomeMaker::UpdateCollectProgress() {
  const float cycle = IncomeSpeed();
  // A manual plot with income waiting does not count on, which limits it to one uncollected cycle.
  const bool producing = autoProgress || IncomeSum.IsZero();
  if (producing && IncomeCounter < cycle) IncomeCounter += Time::Delta();
  if (IncomeCounter >= cycle) {
    if (producing) IncomeSum += GetIncome(true, true);
    // The overshoot is carried over: a counter of 2.5 in a 2 second cycle goes on from 0.5. A
    // manual plot starts again from 0.
    IncomeCounter = autoProgress ? std::fmod(IncomeCounter, cycle) : 0;
    // In Recycle mode an automatic plot is not emptied here, so its cycles pile up in IncomeSum
    // until a touch or a change of mode.
    if (CollectsItself()) Collect();
  }
  if (!IncomeUI->Disabled()) ShowCollectProgress(GetIncomeInSecond(), IsNeedShowIncomInSec());
}

void IncomeMaker::ShowCollectProgress(const RollingNumber& incomeInSecond, bool showIncomeInSecond) {
  const bool tooFastToShow = IncomeSpeed() <= FarmSettings::BuildingIndicationStopTime;
  IncomeUI->UpdateCollectProgress(IncomeSum, incomeInSecond, IncomeProgress(), EcoScore(), UnitsCount, autoProgress,
                                  tooFastToShow, showIncomeInSecond);
}

void IncomeMaker::StepEco() {
  if (!GameManager::CanEco()) return;
  const float decay = Time::Delta() * PlayerData::Instance()->ecoReduceCoeff;
  // The score goes through SetEcoScore even when nothing decays, which is what catches points
  // added directly by IncreaseEco.
  SetEcoScore(GameManager::MaxEco() ? FarmSettings::EcoScoreLimit : ecoScore - decay);
}

RollingNumber IncomeMaker::GetIncome(bool considerBonusObjects, bool considerEco) const {
  return IncomeAtEco(considerBonusObjects, considerEco && GameManager::CanEco() ? EcoMultiplier() : 1);
}

// Each product rounds, so the order of the factors is part of the balance.
RollingNumber IncomeMaker::IncomeAtEco(bool considerBonusObjects, double ecoMultiplier) const {
  const PlayerData& player = *PlayerData::Instance();
  // 200 shares at 0.01 each make the factor 1 + 2 = 3; with no shares it is 1.
  const RollingNumber shares = 1 + player.GetMoney(GameCurrency::Shares) * sharesIncomeMultiplier;
  const float boosters = considerBonusObjects ? BonusController::GetBonusObjectsMultiplier(Area) : 1;
  const float friends = player.PayDayCounter > 0 ? 1 + friendFarmersIncomeMultiplier : 1;
  return RollingNumber(1) * Economy().BasicIncome * UnitsCount * shares * boosters * areaIncomeMultiplier *
         shoeBoxIncomeMultiplier * areaMilestoneIncomeMultiplier * typeMilestoneIncomeMultiplier *
         bucksIncomeMultiplier * friends * ecoMultiplier;
}

RollingNumber IncomeMaker::GetIncomeInSecond() const {
  const RollingNumber income = GetIncome(true, true), cycle = IncomeSpeed();
  // A cycle below a millisecond rounds to nought as an amount.
  return cycle.IsZero() ? income * (1 / IncomeSpeed()) : income / cycle;
}

bool IncomeMaker::CollectsItself() const { return autoProgress && GameManager::Mode != FarmMode::Recycle; }

void IncomeMaker::Collect() {
  if (IncomeSum.IsZero()) return;
  const Ref<UIManager> hud = UIManager::Instance();
  const bool byHand = !CollectsItself();
  if (byHand) SFX::Collect(Type);
  ArmSpecialOffers();
  if (!autoProgress) IncomeCounter = 0;
  GameManager::GainIncome(IncomeSum);
  if (byHand) {
    IncomeUI->StartParticle(IncomeUI->ResourscesParticle, Area);
    IncomeUI->OnCollectAnim(kAnimationKind);
    hud->CatchGainedCoin(IncomeUI->CreateFlyingCoin());
  } else {
    hud->Accounting->UpdateCoinUI();
  }
  IncomeSum = 0;
  if (TryFindDrawingBox(FarmSettings::DrawingCollectChance)) hud->UpdateCardMenu();
  PlayerData::Instance()->SetExpirience(PlayerData::Instance()->Expirience() + 1);
}

bool IncomeMaker::TryFindDrawingBox(float chance) {
  if (!PlayerData::Instance()->UnlockedDrawingArea() || Random::Value() >= chance) return false;
  UIManager::Instance()->ShowDrawingFound(0);
  PlayerData::Instance()->DrawingsCount += 1;
  return true;
}

void IncomeMaker::Touch(float delta) {
  if (!Unlocked) {
    // The order matters: no purchase is tried in Harvest mode, and the count is read only after a
    // purchase went through. The touch that buys the plot does nothing else to it.
    if (GameManager::Mode != FarmMode::Harvest && Unlock(false) && GameManager::IncomeMakersCount() == 1) {
      BonusManager::Instance()->StartUnlokedAnimRecyclePanelButton();
    }
    return;
  }
  switch (GameManager::Mode) {
    case FarmMode::Collect:
    case FarmMode::Recycle:
      return Collect();
    case FarmMode::Build:
      return BuildUnit(delta);
    case FarmMode::Harvest:
      return Harvest();
    case FarmMode::AddFriendFarmers:
      return FacebookUtil::Instance()->AddFriendFarmer(this);
    case FarmMode::Eco:
      return IncreaseEco(delta, false);
    case FarmMode::GoogleActivity:
    case FarmMode::X2:
      return;
  }
}

void IncomeMaker::MultiplyIncomeSum(float multiplier) { IncomeSum *= multiplier; }

void IncomeMaker::UpdateMode() {
  const FarmMode mode = GameManager::Mode;
  IncomeUI->SetMode(mode);
  if (mode == FarmMode::Collect || mode == FarmMode::Recycle) {
    // The rate is not worked out here, because the flag beside it asks for the waiting amount
    // instead.
    ShowCollectProgress(0, false);
    IncomeUI->OnShowAnim(Type);
  } else if (mode == FarmMode::Build) {
    ShowBuildProgress();
  } else if (mode == FarmMode::Eco) {
    UpdateEco();
  }
}

void IncomeMaker::ShowBuildProgress() {
  IncomeUI->UpdateBuildProgress(UnitsCount, CurrentUnitPrice(), BuildProgress());
}

void IncomeMaker::UpdateEco() { IncomeUI->UpdateEco(EcoPrice, EcoScore(), EcoTimeLeft()); }

}  // namespace ludrel
