/*
 * Shows a bundle's rewards and pays them out. Show finds the player's current bundle, has Init
 * fill the reward slots and then opens the popup; Init passes the bundle and its members through
 * LookOf, which turns a bonus into a picture and a caption. Gain grants the same items, moves the
 * player's offer on and closes the popup if it is still there. The countdown runs apart from this,
 * as a routine of its own.
 */
#include "features/shop/special_offers_manager.h"

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/shop/buy_item_controller.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/quality_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

/// How a reward is presented. What is empty stays as it was.
struct RewardLook {
  Sprite picture;
  std::string caption;
};

// Pictures exist here for 4 and 24 hours; another length changes the caption and leaves the slot's
// picture alone. The caller divides seconds by 3600, so 86400 gives exactly 24 and the comparison
// for equality holds.
RewardLook TimeSkipLook(float hours) {
  RewardLook look{{}, Format(TF::Get("Locale/store.bundle.consumable.addtohours.text"), hours)};
  if (hours == 4) look.picture = SpecialOffersManager::Skip4();
  if (hours == 24) look.picture = SpecialOffersManager::Skip24();
  return look;
}

// Recycle is settled first because its caption is a text and not a factor. Other boosters are
// matched by name, and the caption multiplies the booster's own value by the bonus's: 2 and 3 give
// 6X. A name that matches no booster leaves the slot as it was.
RewardLook BoosterLook(const Bonus& bonus) {
  if (bonus.ForBonusObject == "Recycle") {
    return {SpecialOffersManager::Recycle(), TF::Get("Locale/store.bundleText02.text")};
  }
  for (const auto& booster : BonusManager::AllBonusControllers) {
    if (booster->BoosterName() != bonus.ForBonusObject) continue;
    return {Sprite::Load(bonus.ForBonusObject == "Sun" ? "offers/sun-booster" : "offers/booster"),
            Format("{0}X", booster->Bonus().Value * bonus.Value)};
  }
  return {};
}

RewardLook LookOf(const Bonus& bonus) {
  switch (bonus.Type) {
    case BonusType::SkipTime:
      return TimeSkipLook(bonus.Value / 3600);
    case BonusType::AddDrawings:
      return {SpecialOffersManager::Drawing(), GeneralNumber(bonus.Value)};
    case BonusType::AddBucks:
      return {SpecialOffersManager::Bucks(), GeneralNumber(bonus.Value)};
    case BonusType::SetDrawingAdChance:
      return {SpecialOffersManager::Drawing(), TF::Get("Locale/store.bundleText03.text")};
    case BonusType::MultiplyShares:
      return {SpecialOffersManager::Stock(), BuyItemController::MultiplierPayout(bonus).ToString()};
    case BonusType::MultiplyProfit:
      return {SpecialOffersManager::Coin(), BuyItemController::MultiplierPayout(bonus).ToString()};
    case BonusType::MultiplyObjectBonus:
      return BoosterLook(bonus);
    default:
      return {};
  }
}

}  // namespace

Sprite SpecialOffersManager::Recycle() { return Sprite::Load("offers/recycle"); }
Sprite SpecialOffersManager::Bucks() { return Sprite::Load("offers/bucks"); }
Sprite SpecialOffersManager::Coin() { return Sprite::Load("offers/coins"); }
Sprite SpecialOffersManager::Stock() { return Sprite::Load("offers/shares"); }
Sprite SpecialOffersManager::Drawing() { return Sprite::Load("offers/drawing"); }
Sprite SpecialOffersManager::Skip4() { return QualityManager::GetShopItem("icon_timer4"); }
Sprite SpecialOffersManager::Skip24() { return QualityManager::GetShopItem("icon_timer24"); }

void SpecialOffersManager::OnCreate() {
  SetInstance(this);
  // This is a copy, so the header and the timer get the font too without becoming reward captions.
  // Texts that are not set are skipped below.
  std::vector<Ref<Text>> texts = RewardDescriptions;
  texts.insert(texts.end(), {HeaderText, ExternelSOTimer});
  for (const auto& text : texts) {
    if (text) text->font = TF::GetLudrelFont();
  }
}

void SpecialOffersManager::Show() {
  // The player's current offer gives a bundle id, and that id gives the bundle. Neither lookup is
  // checked here, so both keys must exist.
  Bonus* bundle =
      Bonus::Bundles.at(DbManager::HotOfferDataFullGraph.at(PlayerData::Instance()->CurrentBundle).BundleId);
  Init(bundle);
  PopupManager::Instance()->ShowPopup(PopupType::SpecialOffers, true, true, {bundle});
}

// The bundle's own bonus takes slot 0 and its members follow in order: two members fill slots 1
// and 2. An item that is not a bundle changes nothing, not even the header.
void SpecialOffersManager::Init(const Bonus* initBundle) {
  if (!initBundle->IsBundle()) return;
  int position = 0;
  InitItem(initBundle, position);
  for (const Bonus* member : initBundle->Bundle) InitItem(member, ++position);
  HeaderText->SetText(TF::Get("Locale/" + initBundle->NameLocTerm()));
}

// Rewards beyond the last image are not displayed, though Gain still grants them.
// RewardDescriptions needs an entry at each position that gets a caption, because `at` throws past
// the end.
void SpecialOffersManager::InitItem(const Bonus* bonus, int position) {
  if (position >= std::ssize(RewardImages)) return;
  const RewardLook look = LookOf(*bonus);
  if (look.picture) RewardImages[position]->sprite = look.picture;
  if (!look.caption.empty()) RewardDescriptions.at(position)->SetText(look.caption);
}

void SpecialOffersManager::Gain(Bonus* bundle) {
  BuyItemController::GainItem(bundle);
  for (Bonus* member : bundle->Bundle) BuyItemController::GainItem(member);

  PlayerData* player = PlayerData::Instance();
  // The player's state is brought up to date before the interface calls below, so that they run on
  // the result of the purchase.
  player->GainPermanentBonusBundle(bundle);
  player->UpdateCurrentBundle(true);
  player->BundleCounter = FarmSettings::SpecialOffersCooldown;
  player->HarvestDoneForSpecialOffers = false;
  player->SpecialOffersAvailable = true;

  UIManager::Instance()->UpdateIncome();
  UIManager::Instance()->ShowBonusPopup(TF::GetThankForSpecialOffer(*bundle));
  Close();
}

void SpecialOffersManager::Close() {
  // A purchase can be delivered long after its popup has gone; whatever is open by then stays open.
  if (!PopupManager::IsShown(PopupType::SpecialOffers)) return;
  // ClosePopup names no popup, so it is used when the offer is the only active one. Otherwise the
  // offer is looked up by its type and hidden by itself.
  if (PopupManager::ActiveCount() == 1) {
    PopupManager::Instance()->ClosePopup();
  } else {
    PopupManager::Find(PopupType::SpecialOffers)->Hide({});
  }
}

void SpecialOffersManager::EnableSpecialOfferTimer() {
  // Without this stop, a second call would leave two routines writing the same text.
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown());
}

void SpecialOffersManager::DisableSpecialOfferTimer() { countdown_.Stop(); }

Routine SpecialOffersManager::Countdown() {
  while (true) {
    // The text is set before the wait, so the first update does not come a second late.
    ExternelSOTimer->SetText(PlayerData::Instance()->ExternelBundleCounterString());
    co_await Seconds(1);
  }
}

}  // namespace ludrel
