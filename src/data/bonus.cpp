/*
 * Builds bonuses from table rows, gives them a lasting address, and decides which are unlocked and
 * affordable. The catalogues hold plain pointers to entries stored by `Keep`, so clearing a
 * catalogue destroys no bonus. The purchase rules build on each other: `HoldOn` asks
 * `CanBeBought`, which asks `IsUnlocked`, and they read the current state of the player and the
 * plots.
 */
#include "data/bonus.h"

#include <deque>
#include <utility>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/enum_names.h"
#include "data/farm_settings.h"
#include "engine/text/format.h"
#include "services/ludrel_iap.h"
#include "shell/tf.h"

namespace ludrel {
namespace {

/// An empty cell means the enum's first value.
template <typename Enum>
Enum ReadName(std::string_view column, const std::string& cell) {
  return cell.empty() ? Enum{} : ReadCell(column, cell, ParseEnum<Enum>);
}

}  // namespace

using enum BonusType;

// `StartPrice` is copied from `Price`, which works because `Price` is declared first in the class.
Bonus::Bonus(std::string key, const BonusRow& row)
    : id(std::move(key)),
      Type(ReadName<BonusType>("_Bonus", row._Bonus)),
      Currency(ReadName<GameCurrency>("_Currency", row._Currency)),
      Price(row._Price.empty() ? RollingNumber() : ReadCell("_Price", row._Price, RollingNumber::Parse)),
      StartPrice(Price),
      Value(row._Value),
      ForArea(row._ForArea),
      Milestone(row._Milestone),
      AdditionalType(ReadName<AdditionalBonusLevel>("_AdditionalBonus", row._AdditionalBonus)),
      ForType(row._ForType),
      ForBonusObject(row._ForBonusObject),
      OpenObject(row._OpenObject),
      IsExclusive(row._Exclusive) {}

// The cast selects the constructor for a `BonusRow`; without it this constructor would delegate to
// itself.
Bonus::Bonus(std::string key, const IAPDataRow& row) : Bonus(std::move(key), static_cast<const BonusRow&>(row)) {
  nameLocTerm = row._NameLoc;
}

Bonus::Bonus(std::string key, const ShortBonusRow& row)
    : id(std::move(key)), Type(ReadName<BonusType>("_Bonus", row._Bonus)), Value(row._Value) {}

Bonus Bonus::Copy(std::string newBonusId, std::string senderId) const {
  Bonus copy = *this;
  copy.id = std::move(newBonusId);
  copy.SenderID = std::move(senderId);
  copy.Bundle.clear();
  copy.nameLocTerm.clear();
  return copy;
}

Bonus* Bonus::Keep(Bonus bonus) {
  // A deque leaves existing elements in place when it grows at the end, so pointers handed out
  // earlier stay valid. Nothing is ever removed.
  static std::deque<Bonus> kept;
  return &kept.emplace_back(std::move(bonus));
}

void Bonus::ClearAllBonuses() {
  for (List* list : {&ObjectBonuses, &BuyItems, &IAPItems, &FacebookItems, &Bundles}) list->clear();
  BonusObjectsData.clear();
  AreaMilestones.clear();
  TypeMilestones.clear();
}

// Appends to the maps, so they must be cleared before a second run or each milestone would count
// twice. One with neither an area nor a kind is filed nowhere.
void Bonus::InitMilestones(const List& milestones) {
  for (Bonus* milestone : milestones) {
    if (milestone->ForArea >= 1) {
      AreaMilestones[milestone->ForArea].push_back(milestone);
    } else if (!milestone->ForType.empty()) {
      TypeMilestones[milestone->ForType].push_back(milestone);
    }
  }
}

void Bonus::SetNameLocTerm(std::string term) {
  // `NameLocTerm` takes a bundle's name from its first item, so a term set here would not be seen.
  if (!IsBundle()) nameLocTerm = std::move(term);
}

bool Bonus::IsSingleBoxForCoins() const { return Currency == GameCurrency::Coins && Type == AddDrawings && Value == 1; }

bool Bonus::IsForShoeBoxes() const { return Type == NewCard || Type == AddDrawings; }

bool Bonus::IsForShares() const { return Type == SharesStrength || Type == CollectShares || Type == MultiplyShares; }

bool Bonus::IsForStorage() const {
  return Type == AddStorageSeconds || Type == AddStoragePercents || Type == MaximizeStorage;
}

// Defined by exclusion: a new bonus type counts as permanent until it is listed here.
bool Bonus::IsPermanent() const {
  return !(IsForShoeBoxes() || Type == SkipTime || Type == CollectShares || Type == AddBucks ||
           Type == MultiplyShares || Type == MultiplyProfit);
}

// Boxes and the two storage extras depend on no plot. For the others, a named kind must have a
// plot and a given area an unlocked one, while a negative area is never unlocked.
bool Bonus::IsUnlocked() const {
  if (IsForShoeBoxes() || Type == AddStorageSeconds || Type == AddStoragePercents) return true;
  if (!ForType.empty() && !GameManager::GetIncomeMaker(ForType)) return false;
  if (ForArea <= 0) return ForArea == 0;
  const IncomeMaker* plot = GameManager::GetIncomeMaker(ForArea);
  return plot && plot->Unlocked;
}

bool Bonus::CanBeBought() const {
  if (!IsUnlocked()) return false;
  if (Currency == GameCurrency::RealMoney) return true;
  // A negative price can never be paid in game currency. Real money has returned above, as the
  // store handles its price.
  return Price >= 0 && PlayerData::Instance()->GetMoney(Currency).RoundSmall(200) >= Price;
}

// With 100 shares, a price of 60 gives true and a price of 50 gives false, as exactly half is
// still allowed.
bool Bonus::HoldOn() const {
  return Currency == GameCurrency::Shares && CanBeBought() && PlayerData::Instance()->GetMoney(Currency) < Price * 2;
}

const StoreProduct* Bonus::IAP() const {
  return LudrelIAP::Instance() ? LudrelIAP::Instance()->GetProduct(this) : nullptr;
}

void Bonus::UpdatePrice() {
  if (!IsSingleBoxForCoins()) return;
  const auto bought = static_cast<double>(PlayerData::Instance()->BoxForCurrencyExchangeCounter);
  // Calculated from `StartPrice`, so repeated calls do not compound. With a multiplier of 3, a
  // start price of 100 is 900 after two purchases.
  Price = bought <= 0 ? StartPrice : StartPrice * RollingNumber::Pow(FarmSettings::DrawingPriceMultiplier, bought);
}

std::string Bonus::GetBonusString() const {
  if (Milestone > 0 && Type == MultiplyIncome) {
    return Format(TF::Get("Milestones.Profit.Text"), TF::ForProfit(*this), Value);
  }
  if (Milestone > 0 && Type == DecreaseTime) {
    // The value is a fraction here, so 0.5 is shown as 50.
    return Format(TF::Get("Milestones.Cuttime.Text"), TF::ForProfit(*this), Value * 100);
  }
  return ToString(Type);
}

}  // namespace ludrel
