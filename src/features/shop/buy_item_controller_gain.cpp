// The one way in which a bought or granted bonus reaches the player.

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "core/storage/ludrel_storage_manager.h"
#include "data/achievement.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "services/analytics/ludrel_event.h"
#include "shell/popups/popup_manager.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

// Grants one Bonus from start to finish: GainItem lets Accept refuse it before anything changes,
// then applies the immediate effect, records the gain in PlayerData, charges through Pay and
// refreshes the HUD. The order matters, because a multiplier's payout is worked out from the
// balance before the price is taken. RealMoney goods are neither counted in BoughtItemsCount nor
// charged, and they can finish right after the record.
constexpr int kSharesForAnEmptyPurse = 200;

/// False while the farm is being built: store goods are then granted without a word to the HUD.
bool FarmIsReady() {
  return UIManager::Instance() && GameManager::Instance() && !GameManager::Instance()->InitInProcess;
}

// The exclusive check comes first, so it holds for bundle parts too. An id that contains "offer"
// anywhere then passes without asking CanBeBought. When CanBeBought says no, only a Bucks item
// opens a popup, which is handed the refused item; the other currencies just return false.
bool Accept(Bonus* item) {
  if (item->IsExclusive && PlayerData::Instance()->HasGainedBonus(item->id)) {
    Log("There's already such exclusive bonus of {}", item->GetBonusString());
    return false;
  }
  const bool part_of_bundle = item->id.find("offer") != std::string::npos;
  if (part_of_bundle || item->CanBeBought()) return true;
  if (item->Currency == GameCurrency::Bucks) {
    Log("Attempt to show bucks popup...");
    PopupManager::Instance()->ShowPopup(PopupType::GetBucks, true, true, {item});
  }
  return false;
}

// ForArea above 0 picks the plot by area, and exactly 0 with a ForType picks it by type. A
// negative ForArea finds no plot even when ForType is set, and then the bonus is only logged.
void GiveUnits(const Bonus& item) {
  IncomeMaker* plot = nullptr;
  if (item.ForArea > 0) {
    plot = GameManager::GetIncomeMaker(item.ForArea);
  } else if (item.ForArea == 0 && !item.ForType.empty()) {
    plot = GameManager::GetIncomeMaker(item.ForType);
  }
  if (plot) {
    // The cast drops the fraction, so a Value of 2.9 adds 2 units.
    plot->AddUnits(static_cast<int>(item.Value));
  } else {
    Log("{}", item.GetBonusString());
  }
}

void GiveBoxes(const Bonus& item) {
  // Raised before UpdateCardMenuOnce, which writes DrawingsCount to the box counter at once.
  PlayerData::Instance()->DrawingsCount += item.Value;
  UIManager::Instance()->MainMenu->UpdateCardMenuOnce();
  SFX::PopUpGotBox();
  GameManager::Instance()->InvokeWithDelay([] { TutorialManager::Instance()->UpdateMainMenu(false); },
                                           GameManager::wait05Second);
}

/// The types not named here work through the record of gained bonuses alone.
void ApplyImmediateEffect(const Bonus& item) {
  switch (item.Type) {
    case BonusType::AddUnits:
      return GiveUnits(item);
    case BonusType::SkipTime:
      return GameManager::Instance()->SkipTime(item.Value, true, false);
    case BonusType::NewCard:
      return GameManager::Instance()->GenerateNewCard();
    case BonusType::CollectShares:
      return GameManager::GainShares(GameManager::CalculateCurrentShares());
    case BonusType::AddDrawings:
      return GiveBoxes(item);
    case BonusType::AddBucks:
      return GameManager::GainBucks(item.Value);
    case BonusType::MultiplyShares:
      return GameManager::GainShares(BuyItemController::MultiplierPayout(item));
    case BonusType::MultiplyProfit:
      return GameManager::GainIncome(BuyItemController::MultiplierPayout(item));
    default:
      return;
  }
}

// Runs last among the steps that change the player's balance. The three in-game currencies each
// show a banner, take the price and log the purchase, but Bucks updates no achievement. RealMoney
// returns with no charge, banner or event.
void Pay(const Bonus& item) {
  const auto hud = UIManager::Instance();
  switch (item.Currency) {
    case GameCurrency::Coins:
      hud->ShowBonusPopup(TF::Get("Locale/Booster.Banner.GoldBought.Text"));
      GameManager::SpendMoney(item.Price);
      LudrelEvent::LogIntraPurchase(item);
      GameManager::UpdateAchievementStatus(AchievementType::BuyCoinUpgrade);
      return SFX::UpgradeCoins();
    case GameCurrency::Shares:
      hud->ShowBonusPopup(TF::Get("Locale/Booster.Banner.SharesBought.Text"));
      GameManager::SpendShares(item.Price);
      LudrelEvent::LogIntraPurchase(item);
      GameManager::UpdateAchievementStatus(AchievementType::BuySharesUpgrade);
      return SFX::UpgradesShares();
    case GameCurrency::Bucks:
      hud->ShowBonusPopup(TF::GetThankForItemBought(item));
      GameManager::SpendBucks(item.Price);
      LudrelEvent::LogIntraPurchase(item);
      return SFX::UpgradesDiamonds();
    case GameCurrency::RealMoney:
      return;
  }
}

}  // namespace

// Returns the amount to add, not the new balance: a Value of 3 with 500 coins held pays (3 - 1) *
// 500 = 1000, which brings the player to 1500. A type other than MultiplyShares is measured
// against coins.
RollingNumber BuyItemController::MultiplierPayout(const Bonus& item) {
  const bool shares = item.Type == BonusType::MultiplyShares;
  const RollingNumber held = PlayerData::Instance()->GetMoney(shares ? GameCurrency::Shares : GameCurrency::Coins);
  // Multiplying nothing would pay nothing, so a player without shares gets a flat 200. Coins have
  // no such floor, and an empty coin balance pays 0.
  if (shares && held <= 0) return kSharesForAnEmptyPurse;
  return RollingNumber(item.Value - 1.0f) * held;
}

// False means that the item was null or refused and nothing was granted. Items paid in game
// currency need a live UIManager, since only RealMoney goods have a way out before the HUD is
// used.
bool BuyItemController::GainItem(Bonus* item) {
  if (!item || !Accept(item)) return false;
  Log("Item for gain type: {}", ToString(item->Type));
  ApplyImmediateEffect(*item);

  const bool from_store = item->Currency == GameCurrency::RealMoney;
  PlayerData* player = PlayerData::Instance();
  if (!from_store && item->Type != BonusType::AddDrawings) ++player->BoughtItemsCount[item->Currency];
  player->GainBonus(item);
  // The effect and the record are already in place, so the result is true although the HUD steps
  // below are left out.
  if (from_store && !FarmIsReady()) return true;

  const auto hud = UIManager::Instance();
  // Comes after GainBonus because ShowStorageMenu reads the player's gained bonuses to set its
  // locker.
  if (item->IsForStorage()) {
    LudrelStorageManager::Instance()->UpdateUI();
    RefreshStorageMenu();
    hud->MainMenu->ShowStorageMenu();
  }
  Pay(*item);

  if (item->Type == BonusType::AutoProgress) GameManager::UpdateAchievementStatus(AchievementType::BuyAutoProgress);
  // Marks the shop's slots as stale, so that the next RefreshAll(false) refills them instead of
  // returning at once.
  hud->MainMenu->RefreshOnShow = true;
  hud->UpdateCardMenu();
  // This type has no case in ApplyImmediateEffect. The controllers are told to refresh here, once
  // the gain has been recorded.
  if (item->Type == BonusType::MultiplyObjectBonus) {
    for (const auto& booster : BonusManager::AllBonusControllers) booster->RefreshMultiplier();
  }
  return true;
}

}  // namespace ludrel
