/*
 * Turns a kind of bonus and an amount into a picture, a caption and a payment. SpriteOf and
 * PayReward handle the same six kinds and answer an empty result for another, so a new kind has to
 * be added to both. The functions keep no state between them; the payment works directly on the
 * player's data and the game's managers.
 */
#include "features/shop/rewards.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "engine/engine.h"
#include "services/social/gift_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {

Sprite RewardSprites::SpriteOf(BonusType type) const {
  switch (type) {
    case BonusType::SkipTime:
      return timeSprite;
    case BonusType::AddDrawings:
      return drawingsSprite;
    case BonusType::AddBucks:
      return bucksSprite;
    case BonusType::MultiplyShares:
      return sharesSprite;
    case BonusType::MultiplyCoins:
      return coinsSprite;
    case BonusType::EcoTime:
      return ecoSprite;
    default:
      return {};
  }
}

bool IsMultiplier(BonusType type) { return type == BonusType::MultiplyCoins || type == BonusType::MultiplyShares; }

std::string RewardAmountText(BonusType type, float amount) {
  const bool timed = type == BonusType::SkipTime || type == BonusType::EcoTime;
  // The unit's format is filled with an empty string, so that just its own text follows the
  // number.
  return GeneralNumber(amount) + (timed ? Format(TF::Get("Timers.H"), "") : "");
}

Ref<Node> PayReward(BonusType type, float amount) {
  PlayerData& player = *PlayerData::Instance();
  switch (type) {
    case BonusType::SkipTime:
      // The amount arrives in hours and is passed on in seconds: 4 becomes 14400.
      GameManager::Instance()->SkipTime(TimeSpan::FromHours(amount).TotalSeconds(), true, false);
      return GiftManager::Instance()->skipTimeObj;
    case BonusType::AddDrawings:
      // The count is changed directly in the player's data, so the card menu is refreshed here as
      // well.
      player.DrawingsCount += amount;
      UIManager::Instance()->UpdateCardMenu();
      return GiftManager::Instance()->addDrawingsObj;
    case BonusType::AddBucks:
      GameManager::GainBucks(amount, false);
      return GiftManager::Instance()->addBucksObj;
    case BonusType::MultiplyShares:
      // The gain is worked out from the present balance: 200 shares and an amount of 0.5 gain 100,
      // and a zero balance gains nothing. The coins below follow the same rule.
      GameManager::GainShares(player.GetMoney(GameCurrency::Shares) * amount, false);
      return GiftManager::Instance()->addSharesObj;
    case BonusType::MultiplyCoins:
      GameManager::GainIncome(player.GetMoney(GameCurrency::Coins) * amount);
      UIManager::Instance()->UpdateIncome();
      return GiftManager::Instance()->addCoinsObj;
    case BonusType::EcoTime:
      // The time is assigned and not added, so a reward of 2 hours after one of 8 leaves 2.
      player.maxEcoTime = TimeSpan::FromHours(amount);
      return GiftManager::Instance()->addEcoObj;
    default:
      return {};
  }
}

}  // namespace ludrel
