/// One slot of the shop: shows a catalogue item and buys it when tapped. Its static side applies any bought or granted
/// bonus (`GainItem`) and decides which item each slot shows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace ludrel {

class Bonus;

class BuyItemController : public Component {
 public:
  using Slots = std::vector<Ref<BuyItemController>>;
  using Types = std::vector<BonusType>;

  /// Every slot of the scene, in creation order.
  static inline Slots Controllers;

  /// Applies `item`, records it and takes its price. False when it is refused: an owned exclusive, or too dear.
  static bool GainItem(Bonus* item);
  /// The shares or coins that a MultiplyShares or MultiplyProfit item would add at this moment.
  static RollingNumber MultiplierPayout(const Bonus& item);

  /// Fills the slots that serve exactly `processedCurrencies`.
  static void Refresh(const std::vector<GameCurrency>& processedCurrencies, const std::optional<Types>& filter,
                      const Types& excludeForMainCurrency, bool includeLockedBoxes);
  /// Fills the slots whose own currency is `currency`. An empty `filter` or `exclude` is none.
  static void RefreshSingleCurrency(GameCurrency currency, const Types& filter, const Types& exclude,
                                    bool includeLockedBoxes);
  static void RefreshStorageMenu();
  /// Deals `bonuses` to the slots by each slot's fill rule and hides the slots that get nothing.
  static void SetBonuses(const Slots& allCtrls, const std::vector<Bonus*>& bonuses);
  static Slots ExcludeStorageControllers(Slots ctrls);

  void OnCreate() override;

  void Init(Bonus* item);
  void UpdateLockedStatus();

  void Buy();
  /// Completes a purchase that the player was asked to confirm.
  void BuyAfterHoldOn();
  bool BuyIntraGame();
  void BuyIAP();

  /// The only entry of `ProcessedCurrencies`, or the one at position `Number`.
  GameCurrency OwnCurrency() const;

  std::vector<GameCurrency> ProcessedCurrencies;
  bool Random = false;
  bool FilterBonus = false;
  BonusType FilterBonusType = BonusType::None;
  bool ExcludeBonus = false;
  BonusType ExcludeBonusType = BonusType::None;
  std::vector<Ref<Node>> LockerObjects;
  int Number = 1;  ///< Position within the slot's group, from 1.
  bool IsMinimumIndicative = false;
  Bonus* Item = nullptr;  ///< Null until the first fill; kept while the slot is hidden.

  Ref<Image> BucksIcon, SharesIcon, CoinIcon;
  Ref<Image> Background, IconBackground, AdditionalDescriptionBack;
  Ref<Image> Icon, LabelLine;
  Ref<Text> ShortPrice, FullPrice, Description, AdditionalDescription, IconDescription;
  Ref<Image> OpenObject;
  Ref<Node> OpenObjectParent;

 private:
  static Sprite CachedIcon(const std::string& name);

  void ShowPrice();
  void ShowCaption();
  void ShowPicture();
  void RefillOwnGroup();
  void FinishPurchase(bool refillGroup);

  static inline std::map<std::string, Sprite> spriteCache;
};

}  // namespace ludrel
