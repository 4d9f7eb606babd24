// What each type of popup does: its two buttons, the videos they ask for, and its last acts before it hides.

#include "core/boosters/bonus_controller.h"
#include "core/boosters/bonus_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/farm_settings.h"
#include "engine/engine.h"
#include "features/quests/quests_manager.h"
#include "features/shop/buy_item_controller.h"
#include "features/shop/main_menu_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ad_manager.h"
#include "services/analytics/ludrel_event.h"
#include "services/connection_util.h"
#include "services/ludrel_iap.h"
#include "services/social/facebook_util.h"
#include "shell/experience_ui.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/scene_loader.h"
#include "shell/sfx.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

void Close() { PopupManager::Instance()->ClosePopup(); }

void CloseThen(Action next) { PopupManager::Instance()->ClosePopup(next, true, true); }

void Later(float seconds, Action action) { GameManager::Instance()->InvokeWithDelay(action, seconds); }

void OpenPage(std::string_view setting) { Host().device->OpenUrl(Assets::Setting(setting)); }

/// The video plays over the farm, once the popup has gone.
void CloseAndWatch(std::string placement, Action reward) {
  // The lambda copies `placement` and `reward`, since it runs after this call has returned and the
  // parameters are gone. The reward travels untouched through the close and into `ShowAd`, so
  // nothing is granted at the click itself.
  CloseThen({PopupManager::Instance(), [=] { AdManager::Instance()->ShowAd(placement, {}, reward); }});
}

void TellTutorialOfVideo() { TutorialManager::Instance()->TutorAdEvent = TutorAdEvent::UserWatchedAd; }

// The income multiplier applied here is temporary. `UpdatePopup` takes it back when the
// `PostRecycle` popup is filled, by multiplying with the inverse: a booster value of 5 gives
// income times 5 now and times 1/5 then. The two must stay paired, or income is left permanently
// scaled. The fast farm sound started here likewise runs until the main button of `PostRecycle`
// stops it.
void StartRecycling() {
  GameManager::SetRecycleMode();
  const Ref<BonusController> booster = BonusManager::RecycleBooster();
  booster->Perform(false, 0);
  GameManager::MultiplyIncomeOnce(booster->BoosterValue());
  GameManager::RewardAdDrawing();
  SFX::BackToGame();
  SFX::FastFarm();
}

// An empty `nameInLog` falls back to the booster's own name, which suits the element popups, where
// the booster is whichever one is selected. The analytics event uses the booster's own name in
// either case. Without a booster nothing is started, logged or drawn.
void StartBooster(Ref<BonusController> booster, std::string_view nameInLog) {
  if (!booster) return;
  Log("{} STARTED", nameInLog.empty() ? booster->BoosterName() : nameInLog);
  booster->Perform(false, 0);
  LudrelEvent::LogBonusObjectEvent(booster->BoosterName(), "withAds");
  GameManager::RewardAdDrawing();
}

// Adds time with `AddBonusTime` where `StartBooster` calls `Perform`, and logs a different event,
// so the two cases can be told apart in the analytics.
void ExtendBooster(Ref<BonusController> booster) {
  if (!booster) return;
  booster->AddBonusTime(false, 0);
  LudrelEvent::LogBonusObjectEvent(booster->BoosterName(), "extendWithAds");
  GameManager::RewardAdDrawing();
}

/// The first recycling run is what starts the special offers.
void ArmSpecialOffers() {
  // Closing the `PostRecycle` popup with its main button leads here twice, from the close callback
  // and from `BeforeHide`. `RecycleAdShown` lets only the first call through, so the later one
  // does not restart `BundleCounter`.
  PlayerData& player = *PlayerData::Instance();
  if (player.RecycleAdShown) return;
  player.RecycleAdShown = player.SpecialOffersAvailable = player.HarvestDoneForSpecialOffers = true;
  player.BundleCounter = FarmSettings::SpecialOffersCooldown;
}

// Offline, the popup is closed and a short message takes its place, with no login attempted.
// Online, the popup stays up until the login answers, and both outcomes close it.
void LogIn(FarmPopup& popup) {
  if (!ConnectionUtil::ConnectedToInternet()) {
    Close();
    return UIManager::Instance()->ShowBonusPopup(TF::Get("Facebook.LoginFailed.Text"), 180, -1);
  }
  // The login may answer long after the click, when this popup has already gone or another is in
  // front. Hence the check of `IsActive`, and `Dismiss` with this very popup instead of a plain
  // close.
  const auto close = [&popup] {
    if (popup.IsActive) PopupManager::Instance()->Dismiss(popup);
  };
  const auto onSuccess = [&popup, close] {
    close();
    UIManager::Instance()->UpdateGifts();
    // Two popup types share this login, but only `FacebookConnect` goes on to the friend farmers;
    // `MoleFacebookConnect` stops at the refreshed gifts.
    if (popup.PopupType == PopupType::FacebookConnect) GameManager::Instance()->SwitchFriendFarmers();
  };
  FacebookUtil::Instance()->Login({&popup, onSuccess}, {&popup, close});
}

// The restart comes last, so that the game comes up again with the quests and the player data
// already reset.
void ResetProgress() {
  MainMenuManager::Instance()->HideMainMenu();
  QuestsManager::Instance()->ResetProgress();
  PlayerData::Reset();
  SceneLoader::Instance()->RestartGame();
}

// `Rated` records that the player has answered, not which way: both buttons of `RateInitial` and
// the main button of `RateFacebook` pass through here.
void RateThen(Action next) {
  PlayerData::Instance()->Rated = true;
  CloseThen(next);
}

// Runs when the player turns down the video of `AdHarvest`. The reminder is set only with area 6
// reached, at least six income makers and a harvest timer still running. Once set, it also keeps
// `PulseButton` hidden the next time that popup is filled.
void AskForHarvestReminder() {
  PlayerData& player = *PlayerData::Instance();
  if (player.Reached(TutorEvent::UnlockArea6) && GameManager::IncomeMakersCount() > 5 && player.HarvestCounter > 0) {
    player.ShowHarvestNotification = true;
  }
}

// `OfferBucks` puts the pack in `tempObject` when the popup is filled. If no pack was found there,
// the value is empty and no purchase is started.
void BuyOfferedPack(FarmPopup& popup) {
  if (!popup.tempObject.HasValue()) return;
  // This runs twice, the second time when another popup may be in front.
  const auto close = [&popup] {
    if (popup.IsActive) CloseThen([] { UIManager::Instance()->UpdateIncome(); });
  };
  LudrelIAP::Instance()->BuyProduct(popup.tempObject.As<Bonus*>(), {&popup, close});
}

}  // namespace

// The buttons are switched off before the type is looked at, so a second tap cannot repeat an
// action while the popup closes. Whatever has to wait for the popup to go is handed on as a close
// callback. A branch that keeps the popup open must see to the buttons itself.
void FarmPopup::OnClick() {
  if (hiding_) return;
  SwitchInteractablePopupButtons(false);
  switch (PopupType) {
    case PopupType::PreRecycle:
      TellTutorialOfVideo();
      return CloseAndWatch("Recycling", [] { StartRecycling(); });
    case PopupType::PostRecycle:
      CloseThen([] { ArmSpecialOffers(); });
      LudrelEvent::LogBonusObjectEvent("Recycle", "withAds");
      return SFX::StopFastFarm();
    case PopupType::AdHarvest:
      // Leads to the same harvest mode as `PreHarvest` below, but with a video in between.
      return CloseAndWatch("StockExchange", [] { GameManager::SetHarvestMode(); });
    case PopupType::PreHarvest:
      return CloseThen([] { GameManager::SetHarvestMode(); });
    case PopupType::Harvest:
      return PopupManager::Instance()->ClosePopup([] { GameManager::Instance()->RestartRound(); }, true, false);
    case PopupType::FacebookConnect:
    case PopupType::MoleFacebookConnect:
      return LogIn(*this);
    case PopupType::NotConnected:
    case PopupType::FirstTime:
    case PopupType::NoAds:
    case PopupType::SkippedAds:
    case PopupType::FailedAds:
    case PopupType::PostWind:
    case PopupType::PostSun:
    case PopupType::Info:
    case PopupType::Credits:
    case PopupType::PostElement:
    case PopupType::PostAllElement:
    case PopupType::CommonMessageIcon:
      return Close();
    case PopupType::GetBucks:
      return CloseThen([] { MainMenuManager::Instance()->ShowIAPMenu(); });
    case PopupType::HoldOnPrice: {
      // The slot is copied out first because `tempObject` is cleared once the popup has hidden,
      // and the purchase runs only after that. Reading `tempObject` inside the callback would find
      // it empty.
      const auto slot = tempObject.As<Ref<BuyItemController>>();
      return CloseThen({slot, [slot] { slot->BuyAfterHoldOn(); }});
    }
    case PopupType::SpecialOffers:
      return LudrelIAP::Instance()->BuyProduct(tempObject.As<Bonus*>());
    case PopupType::Exit:
      return Application::Quit();
    case PopupType::RateInitial:
      return RateThen([] { OpenPage("store_page_url"); });
    case PopupType::RateFacebook:
      return RateThen([] { OpenPage(FarmString::FacebookLink); });
    case PopupType::PreWind:
      TellTutorialOfVideo();
      return CloseAndWatch("PreWind", [] { StartBooster(BonusManager::Booster(BoosterBonusType::Wind), "WIND"); });
    case PopupType::ExtendWind:
      return CloseAndWatch("ExtendWind", [] { ExtendBooster(BonusManager::Booster(BoosterBonusType::Wind)); });
    case PopupType::PreSun:
      TellTutorialOfVideo();
      return CloseAndWatch("PreSun", [] { StartBooster(BonusManager::Booster(BoosterBonusType::Sun), "SUN"); });
    case PopupType::ExtendSun:
      return CloseAndWatch("ExtendSun", [] { ExtendBooster(BonusManager::Booster(BoosterBonusType::Sun)); });
    case PopupType::ResetProgress:
      return ResetProgress();
    case PopupType::IncreaseEco10:
      return CloseAndWatch("IncreaseEco10", [] { GameManager::Instance()->IncreaseAllEco10(); });
    case PopupType::PreElement:
      TutorialManager::Instance()->DisableFinger();
      TellTutorialOfVideo();
      // The selected booster is looked up when the reward is given, not at the click, so the
      // selection has to last until the video is over.
      return CloseAndWatch("X2", [] { StartBooster(BonusManager::SelectedBonusController, {}); });
    case PopupType::ExtendElement:
      TellTutorialOfVideo();
      return CloseAndWatch("X2", [] { ExtendBooster(BonusManager::SelectedBonusController); });
    case PopupType::PreAllElement:
      // The popup shows a price in bucks for this one, so no video is asked for.
      return BonusManager::Instance()->SetX2ForBuks();
    case PopupType::DailyRewardsManager:
      return Later(GameManager::wait01Second, [] { TutorialManager::Instance()->SwitchFinger(); });
    default:
      return;
  }
}

void FarmPopup::OnAdditionalClick() {
  if (hiding_) return;
  SwitchInteractablePopupButtons(false);
  switch (PopupType) {
    case PopupType::AdHarvest:
      // The reminder is decided before the close, while the harvest timer still has the value the
      // player was looking at.
      AskForHarvestReminder();
      return Close();
    case PopupType::ResetProgress:
      return Close();
    case PopupType::GetBucks:
      return BuyOfferedPack(*this);
    case PopupType::RateInitial:
      // Opening the next popup from the close callback makes `RateFacebook` follow `RateInitial`
      // instead of covering it.
      return RateThen([] { PopupManager::Instance()->ShowPopup(PopupType::RateFacebook, true, true); });
    case PopupType::Credits:
      // Credits stays open behind the page, so the buttons switched off at the top of this method
      // have to be switched on again. Without that the popup could no longer be closed with its
      // own button.
      return Later(GameManager::wait01Second, {this, [this] {
                                                 OpenPage("privacy_policy_url");
                                                 SwitchInteractablePopupButtons(true);
                                               }});
    default:
      return;
  }
}

// Acts by type, whichever way the popup is being closed, unlike `OnClick`, which covers only the
// main button. It relies on `tempObject` still being set, so it has to come before the clearing at
// the end of the hide.
void FarmPopup::BeforeHide() {
  UIManager& ui = *UIManager::Instance();
  PlayerData& player = *PlayerData::Instance();
  switch (PopupType) {
    case PopupType::PostRecycle:
      // Must come before the check below: on the first recycling run this call is what makes the
      // offers available, and in the other order their button would not be shown that time.
      ArmSpecialOffers();
      if (player.SpecialOffersAvailable) ui.ShowSpecialOffersButton();
      return Later(GameManager::wait05Second, [] { TutorialManager::Instance()->UpdateRecycleAppearance(true); });
    case PopupType::Harvest:
      // The wait text covers the gap between the two harvest popups: it goes on as `Harvest` hides
      // and off again as `PostHarvest` hides.
      ui.WaitText->node().SetActive(true);
      return;
    case PopupType::PostHarvest:
      // Puts the text back to the value from which `PayOutShares` counts up, so the next payout
      // does not open with the old percentage.
      if (BonusValue) BonusValue->SetText("0%");
      ui.Experience->Animator->Play("ExperienceUIShow");
      ui.WaitText->node().SetActive(false);
      return;
    case PopupType::FacebookConnect:
      return Later(GameManager::waitOneSecond, [] { TutorialManager::Instance()->UpdateAddFriends(true, true); });
    case PopupType::GiftPopup:
      return Later(GameManager::wait06Second, [] { UIManager::Instance()->UpdateGifts(); });
    case PopupType::PreElement:
    case PopupType::ExtendElement:
      // Only the two popups of a single booster need this extra step; after it they share the x2
      // update with the cases below.
      BonusManager::Instance()->SwitchAllBoosterButtonInteractable();
      [[fallthrough]];
    case PopupType::GetBucks:
    case PopupType::PostElement:
    case PopupType::PreAllElement:
    case PopupType::PostAllElement:
      return TutorialManager::Instance()->UpdateX2Mode(true);
    case PopupType::PayDayExtendPopup:
      // The farmers go only if the pay day has run out and nothing was left in `tempObject`.
      // Either a value there or time on the counter keeps them.
      if (!tempObject.HasValue() && player.PayDayCounter <= 0) GameManager::ClearFarmers();
      return;
    case PopupType::FirstTime:
      player.FirstLaunch = false;
      TutorialManager::Instance()->SetupCurrentEvent();
      return Later(GameManager::wait05Second, [] { TutorialManager::Instance()->SwitchFingerHide(false); });
    default:
      return;
  }
}

}  // namespace ludrel
