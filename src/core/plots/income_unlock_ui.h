#pragma once

#include <string>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/scene/component.h"

namespace ludrel {

/// The ground of a plot and its price. A locked plot looks inviting while the player can pay; an unlocked one takes the
/// colour of its plant's drawing level.
class IncomeUnlockUI : public Component {
 public:
  Ref<Text> MoneyToUnlock;
  Ref<Image> CoinImage;
  Ref<Image> ResourceImage;
  Ref<Image> PossibleImage;
  Ref<Image> ImpossibleImage;

  bool Unlocked() const { return unlocked_; }
  void SetUnlocked(bool unlocked) { unlocked_ = unlocked; }

  void Init(bool unlocked, const RollingNumber& money, GameCurrency currency);
  void ShowPrice(bool shown);
  void UpdateUnlockPossibility();
  void UpdateSubstrate(const std::string& type);

 private:
  void ShowPossible(bool possible);

  bool unlocked_ = false;
  RollingNumber moneyNeeded;
  GameCurrency currencyToUnlock = GameCurrency::Coins;
};

}  // namespace ludrel
