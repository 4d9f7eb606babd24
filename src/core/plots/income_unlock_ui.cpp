/*
 * Keeps a plot's locked state and price, and chooses between two ground pictures. Init fixes the
 * price once; later calls only compare it with what the player has.
 */
#include "core/plots/income_unlock_ui.h"

#include "core/game_manager.h"
#include "core/plots/plot_price.h"
#include "engine/engine.h"
#include "features/drawings/drawing_manager.h"

namespace ludrel {

void IncomeUnlockUI::Init(bool unlocked, const RollingNumber& money, GameCurrency currency) {
  // The adjusted price is kept, so the amount shown is also the amount tested.
  moneyNeeded = PriceToPay(money);
  currencyToUnlock = currency;
  MoneyToUnlock->SetText(moneyNeeded.ToBigString(2));
  SetUnlocked(unlocked);
  UpdateUnlockPossibility();
}

void IncomeUnlockUI::ShowPrice(bool shown) {
  MoneyToUnlock->SetEnabled(shown);
  CoinImage->SetEnabled(shown);
  ResourceImage->SetEnabled(shown);
}

void IncomeUnlockUI::UpdateUnlockPossibility() {
  if (!PossibleImage || !ImpossibleImage) return;
  if (Unlocked()) {
    // White means that no drawing colour was applied, so the plain ground is shown. A coloured
    // ground stays.
    if (ImpossibleImage->color == Color::White()) ShowPossible(true);
    return ShowPrice(false);
  }
  // Outside Collect and Recycle a locked plot never looks affordable, whatever the player owns.
  const bool collecting = GameManager::Mode == FarmMode::Collect || GameManager::Mode == FarmMode::Recycle;
  ShowPossible(collecting && CanPay(moneyNeeded, currencyToUnlock));
}

void IncomeUnlockUI::UpdateSubstrate(const std::string& type) {
  if (!Unlocked()) {
    ImpossibleImage->color = Color::White();
    return;
  }
  const AdditionalBonusLevel level = PlayerData::Instance()->GetIncomeMakerPuzzleLevel(type);
  if (level <= AdditionalBonusLevel::Unlocked) return;
  ShowPossible(false);
  // The tint goes on ImpossibleImage, so that picture is the one shown for an unlocked plot with a
  // drawing level.
  ImpossibleImage->color = DrawingManager::GetColor(level);
}

void IncomeUnlockUI::ShowPossible(bool possible) {
  PossibleImage->SetEnabled(possible);
  ImpossibleImage->SetEnabled(!possible);
}

}  // namespace ludrel
