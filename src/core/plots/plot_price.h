/// How the prices on a plot are paid: they are shown as they are, and charged in whole coins.
#pragma once

#include "core/player_data.h"

namespace ludrel {

inline RollingNumber PriceToPay(const RollingNumber& price) { return price.RoundSmall(200); }

inline bool CanPay(const RollingNumber& price, GameCurrency currency = GameCurrency::Coins) {
  return PlayerData::Instance()->GetMoney(currency) >= PriceToPay(price);
}

}  // namespace ludrel
