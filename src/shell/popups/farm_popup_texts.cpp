// What each type of popup displays: its texts when shown, what it keeps current, and the two count-ups.

#include <algorithm>
#include <array>

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "services/social/gift_manager.h"
#include "shell/popups/common_message_icon_popup.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/info_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/profit_ui.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr float kDoublingSeconds = 1;
constexpr float kPayoutSeconds = 2;

// A panel need not have every text, so an unset field is skipped. The cases below can therefore
// write to a field without checking it first.
void Write(const Ref<Text>& field, const std::string& text) {
  if (field) field->SetText(text);
}

std::string Amount(const PopupValues& values) { return values.at(0).As<RollingNumber>().ToString(); }

std::string Percent(RollingNumber value) { return value.ToString() + "%"; }

/// The smallest pack of bucks that covers `price`, or else the largest.
Bonus* PackCovering(RollingNumber price) {
  // With packs of 100, 500 and 1000, a price of 300 gives the 500 pack and a price of 2000 gives
  // the 1000 pack, the nearest there is. The result is null only if no item is of type `AddBucks`,
  // which callers must check.
  Bonus* smallest = nullptr;
  Bonus* largest = nullptr;
  for (Bonus* pack : Bonus::IAPItems) {
    if (pack->Type != BonusType::AddBucks) continue;
    if (!largest || pack->Value > largest->Value) largest = pack;
    if (RollingNumber(pack->Value) >= price && (!smallest || pack->Value < smallest->Value)) smallest = pack;
  }
  return smallest ? smallest : largest;
}

void OfferBucks(FarmPopup& popup, const Bonus& wanted) {
  Bonus* pack = PackCovering(wanted.Price);
  if (!pack) return;
  // This is the pack the second button buys, so it must be the same one whose price and amount are
  // written below.
  popup.tempObject = pack;
  Write(popup.CounterValue, TF::GetStorePrice(*pack));
  Write(popup.BonusValue, TF::GetShopItemDescription(*pack));
  Write(popup.NumberValue, Format(TF::Get("Main.BucksShopItem.SomeBucks"), pack->Value));
}

void DescribeShares(FarmPopup& popup) {
  const PlayerData& player = *PlayerData::Instance();
  // The multiplier is a fraction per share: at 0.02 each share shows as 2%, and 50 shares as 100%.
  const RollingNumber percentEach = player.GetSharesIncomeMultiplier() * 100;
  Write(popup.BonusValue, Percent(percentEach));
  Write(popup.NumberValue, Percent(player.GetMoney(GameCurrency::Shares) * percentEach));
}

void OfferAllBoosters(FarmPopup& popup) {
  const int price = BonusManager::Instance()->BuksValueForAllx2();
  const float hours = BonusManager::Instance()->InitialForBucksBonusTime() / 3600;
  Write(popup.Description, Format(TF::Get("DoubleIncomeAllPlantsBeforeText"), price, hours));
  Write(popup.NumberValue, std::to_string(price));
}

// Expects three strings and, optionally, a sprite as the fourth value. The size is tested before
// the type, so a shorter list is not read past its end, and a missing or different fourth value
// gives an empty sprite.
void FillMessage(FarmPopup& popup, const PopupValues& values) {
  CommonMessageIconPopup* message = popup.node().Get<CommonMessageIconPopup>();
  if (!message) return;
  const bool hasIcon = values.size() > 3 && values[3].Is<Sprite>();
  message->InitFieldsPopup(values.at(0).As<std::string>(), values.at(1).As<std::string>(),
                           values.at(2).As<std::string>(), hasIcon ? values[3].As<Sprite>() : Sprite());
}

void ShowHarvestTimer(FarmPopup& popup) {
  if (!GameManager::CanHarvest()) return;
  const float left = PlayerData::Instance()->HarvestCounter;
  popup.counterFinished = left <= 0;
  if (popup.counterFinished) return;
  // Adding one before the cut rounds a broken second up: 59.5 seconds left becomes 60 and reads as
  // one minute, and 0.4 becomes 1, so the timer does not show zero while time remains. For 3661.4
  // the span is 3662, which is 1 hour, 1 minute and 2 seconds.
  const auto span = static_cast<int64_t>(left + 1);
  const int64_t hours = span / 3600 % 24, minutes = span / 60 % 60, seconds = span % 60;
  // The hours wrap at 24, so a span of 86400 would give 0 of them. The first second of a full
  // period therefore uses a format that takes just minutes and seconds.
  const std::string time = left >= FarmSettings::HarvestPeriod - 1
                               ? Format(TF::Get("Timers.24HMS"), minutes, seconds)
                               : Format(TF::Get("Timers.HMS"), hours, minutes, seconds);
  Write(popup.CounterValue, Format(TF::Get("Popup.AdHarvest.OpensIn"), time));
}

void ShowTimeLeft(FarmPopup& popup, const Ref<BonusController>& booster) {
  if (booster) Write(popup.CounterValue, booster->TimeLeft());
}

// Offers and gifts give way as soon as a pause or pay day popup is shown. It is called each frame
// from `Update`, so it also catches one that appears later.
void YieldToGreeting(FarmPopup& popup) {
  if (std::ranges::any_of(std::array{PopupType::PrePause, PopupType::Pause, PopupType::PayDayExtendPopup},
                          PopupManager::IsShown)) {
    PopupManager::Instance()->Dismiss(popup);
  }
}

}  // namespace

// What `values` must hold depends on the type. The first entry is a `RollingNumber` for the pause
// and harvest amounts, a float for `PreRecycle`, a `Bonus*` for the two offers and an `InfoType`
// for `Info`; types that read only the game state ignore the list.
void FarmPopup::UpdatePopup(const PopupValues& values) {
  const PlayerData& player = *PlayerData::Instance();
  switch (PopupType) {
    case PopupType::PrePause:
    case PopupType::PostPause:
    case PopupType::Pause:
      return Write(BonusValue, Amount(values));
    case PopupType::PreRecycle:
      return Write(BonusValue, Format(TF::Get("CollectQuickly.text"), values.at(0).As<float>()));
    case PopupType::PostRecycle:
      // Undoes the multiplier that `StartRecycling` applied. This makes filling the popup a change
      // to the income as well, so it must happen exactly once for each recycling run.
      GameManager::MultiplyIncomeOnce(1 / BonusManager::RecycleBooster()->BoosterValue());
      return Write(NumberValue, Amount(values));
    case PopupType::AdHarvest:
      if (PulseButton) PulseButton->SetActive(!player.ShowHarvestNotification);
      [[fallthrough]];
    case PopupType::PreHarvest:
    case PopupType::Harvest:
      return Write(BonusValue, "+" + Amount(values));
    case PopupType::PostHarvest:
      return Write(NumberValue, Format(TF::Get("Harvest.NewHarvest.Text"), player.HarvestRounds));
    case PopupType::GiftPopup:
      GiftManager::Instance()->Show();
      return UIManager::Instance()->UpdateGifts();
    case PopupType::GetBucks:
      return OfferBucks(*this, *values.at(0).As<Bonus*>());
    case PopupType::HoldOnPrice:
      // Kept for `OnClick`, which reads it back as the shop slot whose purchase goes ahead.
      tempObject = values.at(0);
      return;
    case PopupType::PayDayExtendPopup:
      return Write(CounterValue, player.PayDayCounterString());
    case PopupType::SpecialOffers:
      tempObject = values.at(0);
      return Write(NumberValue, TF::GetStorePrice(*tempObject.As<Bonus*>()));
    case PopupType::SharesPopup:
      return DescribeShares(*this);
    case PopupType::Info:
      return InfoManager::Instance()->SetFieldsPopup(values.at(0).As<InfoType>());
    case PopupType::PreAllElement:
      return OfferAllBoosters(*this);
    case PopupType::CommonMessageIcon:
      return FillMessage(*this, values);
    default:
      return;
  }
}

void FarmPopup::Update() {
  // A running count-up writes `BonusValue` itself. Without this check the pause popups would
  // overwrite its figure in the same frames.
  if (!IsActive || postAppearCoroutineActive) return;
  switch (PopupType) {
    case PopupType::PrePause:
    case PopupType::PostPause:
      return Write(BonusValue, GameManager::Instance()->autoprogresIncomSumOnStart.ToString());
    case PopupType::Pause:
      return Write(BonusValue, GameManager::GetAllIncome().ToString());
    case PopupType::AdHarvest:
      return ShowHarvestTimer(*this);
    case PopupType::Harvest:
      // Repeated each frame, so the text stays hidden even if something switches it on while the
      // popup is open.
      UIManager::Instance()->HarvestText->node().SetActive(false);
      return;
    case PopupType::SpecialOffers:
      Write(CounterValue, PlayerData::Instance()->BundleCounterString());
      [[fallthrough]];
    case PopupType::GiftPopup:
      return YieldToGreeting(*this);
    case PopupType::PayDayExtendPopup:
    case PopupType::PayDayPostPopup:
      return Write(CounterValue, PlayerData::Instance()->PayDayCounterString());
    case PopupType::ExtendWind:
    case PopupType::PostWind:
      return ShowTimeLeft(*this, BonusManager::Booster(BoosterBonusType::Wind));
    case PopupType::ExtendSun:
    case PopupType::PostSun:
      return ShowTimeLeft(*this, BonusManager::Booster(BoosterBonusType::Sun));
    case PopupType::ExtendElement:
    case PopupType::PostElement:
      return ShowTimeLeft(*this, BonusManager::SelectedBonusController);
    default:
      return;
  }
}

// The doubling is granted before the first frame, and the loop only animates the text, so cutting
// the animation short costs the player nothing. With a start of 100 the text passes 125 at a
// quarter of a second and ends at 200.
Routine FarmPopup::CountUpDoubling(RollingNumber start) {
  postAppearCoroutineActive = true;
  GameManager::MultiplyIncomeOnce(2);
  // `Update` goes back to showing this sum once the count-up ends. Doubling it here makes the text
  // stay at the final figure instead of dropping back.
  GameManager::Instance()->MultiplyAutoprogresIncomSumOnStart(2);
  for (float counter = 0; counter < kDoublingSeconds;) {
    co_await EndOfFrame();
    counter = std::min(kDoublingSeconds, counter + Time::Delta());
    Write(BonusValue, (start + start * counter / kDoublingSeconds).ToString());
  }
  postAppearCoroutineActive = false;
}

/// The shares move from `MarketShares` to the purse, so a save in any frame holds each of them exactly once. For the
/// same reason the cooldown starts with the last of them, not a second later.
Routine FarmPopup::PayOutShares(RollingNumber won) {
  postAppearCoroutineActive = true;
  PlayerData& player = *PlayerData::Instance();
  // Read once, so each frame works out the total from the same base. Adding to the purse frame by
  // frame would count earlier parts again.
  const RollingNumber startShares = player.GetMoney(GameCurrency::Shares);
  const RollingNumber endBonus = won * player.GetSharesIncomeMultiplier() * 100;
  UIManager::Instance()->Accounting->Animator->Play("AccountingShow");  // Hidden since the harvest began.
  Log("PostHarvest value: {}", won.ToString());
  for (float counter = 0; counter < kPayoutSeconds;) {
    co_await EndOfFrame();
    counter = std::min(kPayoutSeconds, counter + Time::Delta());
    // The exact comparison holds because `std::min` returns the constant itself on the last frame.
    const bool done = counter == kPayoutSeconds;
    // The last frame uses `won` itself, so rounding leaves no remainder. With 40 won, half a
    // second in 10 are paid and 30 still wait; at two seconds it is 40 and zero.
    const RollingNumber paid = done ? won : won * counter / kPayoutSeconds;
    player.Money[GameCurrency::Shares] = startShares + paid;
    player.MarketShares = done ? RollingNumber::ZERO() : won - paid;
    Write(BonusValue, Percent(endBonus * counter / kPayoutSeconds));
    UIManager::Instance()->UpdateIncome();
  }
  player.HarvestCounter = FarmSettings::HarvestPeriod;
  GameManager::RefreshAllBonusValues();

  // Leaves the final figure on view for a moment before the closing animation.
  co_await Seconds(1);
  UIManager::Instance()->UpdateIncome();
  GameManager::Instance()->InvokeAfterAnim(animator, "PostHarvestHide",
                                           [] { PopupManager::Instance()->ClosePopup({}, false, false); });
  postAppearCoroutineActive = false;
}

}  // namespace ludrel
