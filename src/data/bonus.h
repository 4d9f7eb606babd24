#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/rolling_number.h"
#include "data/tables/rows.h"

namespace ludrel {

struct StoreProduct;

/// Anything the player can gain: a shop or store item, a milestone, a booster's base value, a gift or a reward. The
/// class also holds the catalogues of them. Catalogue entries live until the process ends, so keep them as `Bonus*`.
class Bonus {
 public:
  using List = std::vector<Bonus*>;

  std::string id;
  BonusType Type = BonusType::AutoProgress;
  GameCurrency Currency = GameCurrency::Coins;
  RollingNumber Price;
  RollingNumber StartPrice;
  float Value = 0;    ///< A factor, a count, seconds or hours, depending on `Type` and on the table.
  int ForArea = 0;    ///< 1 to 9, or 0 for none.
  int Milestone = 0;  ///< The unit count at which a milestone is reached.
  AdditionalBonusLevel AdditionalType = AdditionalBonusLevel::None;
  std::string ForType;
  std::string ForBonusObject;
  std::string OpenObject;
  bool IsExclusive = false;  ///< Offered only until it has been gained.
  std::string SenderID;
  List Bundle;  ///< The further contents of a bundle's head.
  std::string nameLocTerm;

  static inline List ObjectBonuses;
  static inline std::map<int, List> AreaMilestones;
  static inline std::map<std::string, List, std::less<>> TypeMilestones;
  static inline std::vector<BonusObjectsDataRow> BonusObjectsData;
  static inline List BuyItems;
  static inline List IAPItems;
  static inline List Bundles;
  static inline List FacebookItems;
  static inline List DailyRewards;
  static inline std::vector<List> PlaneBonuses;
  static inline std::vector<List> PlaneSuperBonuses;

  Bonus() = default;
  // These throw CellError for an unknown name or an unreadable price.
  Bonus(std::string key, const BonusRow& row);
  Bonus(std::string key, const IAPDataRow& row);
  Bonus(std::string key, const ShortBonusRow& row);

  /// The same bonus under another id, without bundle contents or a name.
  Bonus Copy(std::string newBonusId, std::string senderId) const;
  /// Moves a bonus to where it lives until the process ends.
  static Bonus* Keep(Bonus bonus);

  /// Empties every catalogue but the daily rewards and the plane groups.
  static void ClearAllBonuses();
  /// Files each milestone under its area, or else under its plot kind.
  static void InitMilestones(const List& milestones);

  bool IsBundle() const { return !Bundle.empty(); }
  /// A bundle is named by the first item of its contents.
  const std::string& NameLocTerm() const { return IsBundle() ? Bundle.front()->NameLocTerm() : nameLocTerm; }
  void SetNameLocTerm(std::string term);
  bool IsGlobal() const { return ForArea == 0 && ForType.empty(); }
  bool IsSingleBoxForCoins() const;
  bool IsForShoeBoxes() const;
  bool IsForShares() const;
  bool IsForStorage() const;
  bool IsPermanent() const;
  bool IsUnlocked() const;
  bool CanBeBought() const;
  /// Whether buying it would spend more than half of the player's shares.
  bool HoldOn() const;
  /// The store's product for this bonus; null unless it is priced in real money and the store is ready.
  const StoreProduct* IAP() const;

  /// Triples the price of the single drawing for coins with each one bought; leaves any other bonus alone.
  void UpdatePrice();
  /// The short text that announces the bonus.
  std::string GetBonusString() const;

  // Milestones. The area queries throw std::out_of_range for an area that has none.
  static int GetCurrentMilestoneForArea(int area, int units);
  /// From the last milestone on, answers that last one: next equals current, and the progress bar is full.
  static int GetNextMilestoneForArea(int area, int units);
  /// The milestone at exactly `units`, or null.
  static Bonus* GetCurrentMilestoneBonusForArea(int area, int units);
  static List GetMilestoneBonusesForArea(int area, int units);
  static List GetAreaMilestoneBonusesByType(int area, int units, BonusType type);
  static float GetMilestoneIncomeMultiplierForArea(int area, int units);
  static RollingNumber GetMilestoneIncomeMultiplierForIncomeMaker(std::string_view incomeMakerType, int units);
  static float GetMilestoneTimeCutForArea(int area, int units);
  static float GetMilestoneTimeCutForIncomeMaker(std::string_view type, int units);

  // Shop lists, empty when there is nothing to show. None holds a one-time item that is already owned, and with more
  // than one currency `bonusCount` sets no limit.

  /// Cheapest first, without storage items; `excludeForMainCurrency` applies to coin items alone.
  static List GetAvailableBuyBonuses(const std::vector<GameCurrency>& processedCurrencies, int bonusCount,
                                     const std::vector<BonusType>& excludeForMainCurrency, bool includeLockedBoxes);
  /// Cheapest first. Storage items use up the count before they are dropped.
  static List GetAvailableBuyBonuses(GameCurrency processedCurrency, int bonusCount,
                                     const std::vector<BonusType>& exclude, bool includeLockedBoxes);
  /// In table order, without storage items.
  static List GetFilteredBuyBonuses(const std::vector<GameCurrency>& processedCurrencies, int bonusCount,
                                    const std::vector<BonusType>& filter, bool includeLockedBoxes);
  /// In table order; empty once the player owns full storage.
  static List GetFilteredStorageBonuses(const std::vector<GameCurrency>& processedCurrencies, int bonusCount,
                                        const std::vector<BonusType>& filter, bool includeLockedBoxes);
  static List ExcludeStorageBonuses(List bonuses);

  /// The base bonus of the booster of this name, or null.
  static Bonus* GetBonusByBonusObject(std::string_view type);
  /// Never a shares gift for a player without shares.
  static Bonus* GetRandomFacebookBonus();
};

}  // namespace ludrel
