/*
 * Looks up localized terms and picks the right term for a catalogue entry. A shop description is
 * chosen first by currency and then by bonus type; the types sold for several currencies end in
 * shared helpers. Packs sold for bucks are tied together by PackNumber, which supplies the digit
 * in the keys of their titles, descriptions and some of their thanks. Where no wording fits, the
 * result is a visible placeholder and not an error.
 */
#include "shell/tf.h"

#include <optional>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "services/ludrel_iap.h"

namespace ludrel {
namespace {

constexpr const char* kPrefix = "Locale/";
constexpr const char* kNotLocalized = "NotLocalizedYet T_T";

// Adds the prefix itself, so the key must come without it. Unlike TF::Get, it does not replace an
// empty result with a message. Without arguments the text skips Format, so braces in it stay as
// they are.
template <typename... Args>
std::string Stored(const std::string& key, const Args&... args) {
  std::string text = Localization::Get(kPrefix + key);
  if constexpr (sizeof...(args) == 0) return text;
  return Format(text, args...);
}

/// The number in the terms of a pack sold for bucks.
std::optional<int> PackNumber(const Bonus& item) {
  switch (item.Type) {
    case BonusType::MultiplyIncome:
      return 1;
    case BonusType::SkipTime:
      // The value is in seconds and must match exactly: 14400 is pack 2, 86400 pack 3 and 604800
      // pack 4. Another duration has no number, and the callers then show the placeholder.
      if (item.Value == 4 * 3600) return 2;
      if (item.Value == 24 * 3600) return 3;
      if (item.Value == 7 * 24 * 3600) return 4;
      return std::nullopt;
    case BonusType::CollectShares:
      return 5;
    case BonusType::AddDrawings:
      return 6;
    case BonusType::NewCard:
      return 7;
    default:
      return std::nullopt;
  }
}

/// Upgrades that are sold both for coins and for shares.
std::string DescribeUpgrade(const Bonus& item) {
  switch (item.Type) {
    case BonusType::DecreasePrice:
      // The value is the share of the price that remains, while the text names the cut: 0.75 gives
      // (1 - 0.75) * 100 = 25.
      return Stored("Booster.Plot.CutPrice.Text", TF::ForProfit(item), (1 - item.Value) * 100);
    case BonusType::MultiplyIncome:
      // Area 0 stands for the whole farm, so this text needs no plant name.
      if (item.ForArea == 0) return Stored("Booster.Global.Profit.Text", item.Value);
      return Stored("Booster.Plot.Profit.Text", TF::ForProfit(item), item.Value);
    case BonusType::SharesStrength:
      return Stored("Booster.Global.SharesBoost.Text", item.Value * 100);
    default:
      return kNotLocalized;
  }
}

// Expects one of the two storage types, since whatever is not AddStorageSeconds is worded as a
// capacity. Seconds become whole hours and fractions become percents, both cut off and not
// rounded: 5400 seconds read as 1, and 0.5 reads as 50.
std::string DescribeStorageUpgrade(const Bonus& item) {
  if (item.Type == BonusType::AddStorageSeconds) {
    return Stored("Booster.LudrelStorage.IncreaseTime.text", static_cast<int>(item.Value / 3600));
  }
  return Stored("Booster.LudrelStorage.IncreaseCapacity.text", static_cast<int>(item.Value * 100));
}

std::string DescribeCoinItem(const Bonus& item) {
  switch (item.Type) {
    case BonusType::AutoProgress:
      return Stored("Booster.Plot.UnlockAutomator.Text", TF::ForProfit(item));
    case BonusType::DecreaseTime:
      return Stored("Booster.Global.CutTime.Text", item.Value * 100);
    case BonusType::AddDrawings:
      return Stored("store.coinPurchase.Shoebox.text");
    default:
      return DescribeUpgrade(item);
  }
}

std::string DescribeSharesItem(const Bonus& item) {
  switch (item.Type) {
    case BonusType::AddUnits:
      return Stored("Booster.Plot.AddToStack.Text", TF::ForProfit(item), item.Value);
    case BonusType::AddStorageSeconds:
    case BonusType::AddStoragePercents:
      return DescribeStorageUpgrade(item);
    default:
      return DescribeUpgrade(item);
  }
}

// Packs 1 and 6 are handled before the default because their texts take a number. The default
// serves the fixed texts, so a SkipTime of 86400 seconds reads "store.BuyPack03.text".
std::string DescribeBucksItem(const Bonus& item) {
  switch (item.Type) {
    case BonusType::AddStorageSeconds:
    case BonusType::AddStoragePercents:
      return DescribeStorageUpgrade(item);
    case BonusType::MaximizeStorage:
      return Stored("Booster.LudrelStorage.MaxTimeAndCapacity.text");
    case BonusType::MultiplyIncome:
      return Stored("store.BuyPack01.text", PlayerData::Instance()->GetBucksIncomeMultiplier(true));
    case BonusType::AddDrawings:
      return Stored("store.BuyPack06.text", item.Value);
    default:
      const std::optional<int> pack = PackNumber(item);
      return pack ? Stored(Format("store.BuyPack0{0}.text", *pack)) : kNotLocalized;
  }
}

// Goes by the id and not by the bonus type: "cash.0003" gives "store.iap3". An id outside the five
// gets the placeholder.
std::string DescribeStorePack(const Bonus& item) {
  for (int pack = 1; pack <= 5; ++pack) {
    if (item.id == Format("cash.000{0}", pack)) return Stored(Format("store.iap{0}", pack));
  }
  return kNotLocalized;
}

}  // namespace

// The prefix is searched for anywhere in the key, and a key that contains it is used unchanged. An
// empty text counts as a missing term.
std::string TF::Get(const std::string& s) {
  const std::string text = Localization::Get(s.find(kPrefix) == std::string::npos ? kPrefix + s : s);
  return text.empty() ? "Key does not exist: " + s : text;
}

// The font's name is itself a term, so each language can name its own font.
Font TF::GetLudrelFont() { return Font::Load(Get("CameronSansExtraBold")); }

void TF::ApplyFont(std::initializer_list<Ref<Text>> texts) {
  for (const Ref<Text>& text : texts) {
    if (text) text->font = GetLudrelFont();
  }
}

// Without a product from the store, the list price is written in dollars with two decimals, such
// as $4.99.
std::string TF::GetStorePrice(const Bonus& item) {
  const StoreProduct* product = LudrelIAP::Instance()->GetProduct(&item);
  return product ? product->price_text : Format("${0:N2}", item.Price.GetDoubleIfPossible());
}

// An explicit type wins. Otherwise the plot in the bonus's area decides, and if there is no plot
// or it has no type yet, the area's default type does. With neither type nor area the name stays
// empty and is not looked up, as "Plots." alone would be no term.
std::string TF::ForProfit(const Bonus& item) {
  std::string kind = item.ForType;
  if (kind.empty() && item.ForArea > 0) {
    const IncomeMaker* plot = GameManager::GetIncomeMaker(item.ForArea);
    kind = plot && !plot->Type.empty() ? plot->Type : DbManager::GetDefaultIncomeMakerForArea(item.ForArea);
  }
  return kind.empty() ? kind : Stored("Plots." + kind);
}

std::string TF::ForProfit(const Drawing& card) { return Stored("Plots." + card.IncomeMakerType); }

std::string TF::GetTitleForLevel(int lvl) { return Stored("PlayerRank." + std::to_string(lvl)); }

// The final return catches a currency that none of the cases names.
std::string TF::GetShopItemDescription(const Bonus& item) {
  switch (item.Currency) {
    case GameCurrency::Coins:
      return DescribeCoinItem(item);
    case GameCurrency::Shares:
      return DescribeSharesItem(item);
    case GameCurrency::Bucks:
      return DescribeBucksItem(item);
    case GameCurrency::RealMoney:
      return DescribeStorePack(item);
  }
  return kNotLocalized;
}

// Meant for bucks items: PackNumber does not look at the currency, so a coin item with
// MultiplyIncome would get the title of pack 1.
std::string TF::GetShopItemAdditionalDescription(const Bonus& item) {
  const std::optional<int> pack = PackNumber(item);
  return pack ? Stored(Format("store.BuyPack0{0}.title", *pack)) : kNotLocalized;
}

std::string TF::GetThankForItemBought(const Bonus& item) {
  if (item.Currency != GameCurrency::Bucks) return kNotLocalized;
  switch (item.Type) {
    case BonusType::MultiplyIncome:
      return Format(Get("store.BuyOK01"), PlayerData::Instance()->GetBucksIncomeMultiplier(false));
    case BonusType::SkipTime: {
      const std::optional<int> pack = PackNumber(item);
      return pack ? Get(Format("store.BuyOK0{0}", *pack)) : kNotLocalized;
    }
    case BonusType::NewCard:
      return Get("store.BuyPack07.text");
    case BonusType::CollectShares:
      // The amount is worked out at the moment of the call, so the text depends on whether this
      // runs before or after the shares change.
      return Format(Get("store.BuyOK05"), GameManager::CalculateCurrentShares().ToString());
    case BonusType::AddDrawings:
      return Get("store.BuyOK07");
    case BonusType::AddStorageSeconds:
    case BonusType::AddStoragePercents:
    case BonusType::MaximizeStorage:
      return Get("Booster.Banner.SharesBought.Text");
    default:
      return kNotLocalized;
  }
}

// A multiplied object other than "Sun" or "Recycle" falls through to the general thanks, as do the
// remaining bonus types.
std::string TF::GetThankForSpecialOffer(const Bonus& item) {
  if (item.Type == BonusType::SetDrawingAdChance) return Get("store.SpecialOffer.BuyOK03");
  if (item.Type == BonusType::MultiplyObjectBonus) {
    if (item.ForBonusObject == "Sun") return Get("store.SpecialOffer.BuyOK01");
    if (item.ForBonusObject == "Recycle") return Get("store.SpecialOffer.BuyOK02");
  }
  return Get("store.SpecialOffer.BuyOK00");
}

}  // namespace ludrel
