/*
 * Drives PopupManager directly and checks which popup is open, whether the farm is darkened behind
 * it and what can be pressed. Show requests a popup and lets its animation run, the test closes it
 * by taps or through ClosePopup, and ExpectFarmIsFree confirms that nothing stays behind. The
 * rules tested are which request may open over another, which is dropped, and that a close takes
 * effect once. Some tests also follow a popup's own content, such as the pack it offers or the
 * market timer.
 */
#include "shell/popups/popup_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "shell/popups/bonus_popup.h"
#include "shell/popups/farm_popup.h"
#include "shell/ui_manager.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public testing::Test {
 protected:
  void SetUp() override {
    game.WithSave(SixPlotSave()).LaunchHere();
    game.ClosePopups();
  }

  // Does not check that the popup opened, since several tests make requests that must be refused.
  // The half second lets an opening animation get far enough for taps.
  void Show(PopupType type, const PopupValues& values = {}) {
    PopupManager::Instance()->ShowPopup(type, true, true, values);
    game.Wait(0.5);
  }

  static bool Darkened() { return PopupManager::Instance()->PanelAnimator->node().Alpha() > 0; }

  // An empty popup list is not enough: a shade that stays visible or a leftover target could still
  // cover the plots. So the alpha, the farm's targets and the close button are checked too.
  void ExpectFarmIsFree() {
    EXPECT_THAT(game.Popups(), IsEmpty());
    EXPECT_FALSE(Darkened());
    EXPECT_THAT(game.Targets(), testing::IsSupersetOf({"Plot1", "BuildButton", "MainMenuButton"}));
    EXPECT_FALSE(game.CanPress("Popup.Close"));
  }

  Game game;
};

TEST_F(Popups, EveryPlainPanelFitsItsTextsAndGivesTheFarmBack) {
  using enum PopupType;
  const RollingNumber large(8.88, 299);
  // These panels need values to fill their texts, and a missing one would leave them without
  // content. The types in the list below are requested with no values.
  std::vector<std::pair<PopupType, PopupValues>> requests = {
      {PrePause, {large}},
      {PostPause, {large}},
      {Pause, {large}},
      {PreRecycle, {5.f}},
      {PostRecycle, {large}},
      {AdHarvest, {large}},
      {PreHarvest, {large}},
      {GetBucks, {Bonus::BuyItems.front()}},
      {CommonMessageIcon, {"Title", "Text", "Button", Sprite()}}};
  for (const PopupType type : {FacebookConnect,
                               MoleFacebookConnect,
                               NotConnected,
                               FirstTime,
                               Exit,
                               SharesPopup,
                               RateInitial,
                               RateFacebook,
                               NoAds,
                               SkippedAds,
                               FailedAds,
                               PreWind,
                               ExtendWind,
                               PostWind,
                               PreSun,
                               ExtendSun,
                               PostSun,
                               Credits,
                               ResetProgress,
                               IncreaseEco10,
                               PreElement,
                               ExtendElement,
                               PostElement,
                               PreAllElement,
                               PostAllElement}) {
    requests.push_back({type, {}});
  }
  // Each subject is asked for once, as an Info popup that has been confirmed does not open a
  // second time.
  for (const InfoType subject : EnumValues<InfoType>()) requests.push_back({Info, {subject}});

  // All requests run in one game, so anything a panel fails to clean up shows in the rounds after
  // it. The outside tap must end each of them without opening a follow-up popup.
  for (const auto& [type, values] : requests) {
    SCOPED_TRACE(ToString(type));
    Show(type, values);
    EXPECT_THAT(game.Popups(), ElementsAre(ToString(type)));
    EXPECT_TRUE(game.CanPress("Popup.Main"));
    EXPECT_FALSE(game.CanPress("Plot1"));
    const Json screen = game.Do("screen");
    for (const Json& text : screen["texts"]) EXPECT_TRUE(text["fits"]) << text["text"];
    game.Tap("Popup.Outside");
    ExpectFarmIsFree();
  }
}

TEST_F(Popups, OnlyAGreetingOpensOverAnotherAndLeavesItAsItWas) {
  Show(PopupType::Credits);
  // A request made while another popup is open is dropped, not queued: Credits stays alone, and
  // NotConnected does not appear later either.
  Show(PopupType::NotConnected);
  EXPECT_THAT(game.Popups(), ElementsAre("Credits"));

  // The greeting is stacked on Credits, and its main button closes the upper popup alone. The
  // shade and the outside target must then still serve Credits, which a cleanup meant for the last
  // popup would take away.
  Show(PopupType::Pause, {RollingNumber(5)});
  EXPECT_EQ(PopupManager::ActiveCount(), 2);
  game.Tap("Popup.Main");
  EXPECT_THAT(game.Popups(), ElementsAre("Credits"));
  EXPECT_TRUE(Darkened());
  EXPECT_TRUE(game.CanPress("Popup.Outside"));
  game.Tap("Popup.Close");
  ExpectFarmIsFree();
}

TEST_F(Popups, AGreetingThatReplacesAClosingPopupDarkensTheFarmAgain) {
  Show(PopupType::Credits);
  // Credits gives way to the greeting here. Its hiding must not clear the shade after Pause has
  // set it, or the new popup would stand over a bright farm.
  game.Do("away 600");
  game.Wait(1.5);
  EXPECT_THAT(game.Popups(), ElementsAre("Pause"));
  EXPECT_TRUE(Darkened());
  game.Tap("Popup.Close");
  ExpectFarmIsFree();
}

TEST_F(Popups, TheOfferMakesWayForAGreeting) {
  // Unlike Credits, the offer is closed and not kept beneath, so PrePause ends up alone with a
  // working close button.
  Show(PopupType::SpecialOffers, {Bonus::Bundles.front()});
  Show(PopupType::PrePause, {RollingNumber(5)});
  EXPECT_THAT(game.Popups(), ElementsAre("PrePause"));
  EXPECT_TRUE(game.CanPress("Popup.Close"));
}

TEST_F(Popups, RequestsThatShowNothingLeaveTheFarmAlone) {
  Show(PopupType::Info, {InfoType::HarvestInfo});
  game.Tap("Popup.Main");
  // HarvestInfo was confirmed just before, so this request shows nothing. It must not darken the
  // farm or block its taps, and neither may NoPopup or a close with no popup open.
  Show(PopupType::Info, {InfoType::HarvestInfo});
  ExpectFarmIsFree();
  Show(PopupType::NoPopup);
  ExpectFarmIsFree();
  PopupManager::Instance()->ClosePopup();
  ExpectFarmIsFree();
}

TEST_F(Popups, AHidingPopupIgnoresFurtherCloses) {
  // Static, so that the lambda needs no capture and stays valid even if it were called late.
  static int callbacks = 0;
  PopupManager& manager = *PopupManager::Instance();
  Show(PopupType::PrePause, {RollingNumber(5)});
  // The first call starts the hiding and counts one skipped video. The next two find the popup
  // already on its way out, so the counter stays at 1 and the last call's callback is dropped, not
  // run.
  manager.ClosePopup();
  manager.ClosePopup();
  manager.ClosePopup([] { ++callbacks; }, true, true);
  game.Wait(1);
  EXPECT_EQ(PlayerData::Instance()->dailyDoubleSkipAdNumber, 1);
  EXPECT_EQ(callbacks, 0);
  ExpectFarmIsFree();
}

TEST_F(Popups, APopupOpenedByAnothersCloseGetsTheWholeFrame) {
  Show(PopupType::RateInitial);
  // Closing RateInitial opens RateFacebook from within the close. The rest of that close must not
  // remove the shade and the targets that the new popup has just set up.
  game.Tap("Popup.Second", 1);
  EXPECT_THAT(game.Popups(), ElementsAre("RateFacebook"));
  EXPECT_TRUE(PlayerData::Instance()->Rated);
  EXPECT_TRUE(Darkened());
  EXPECT_THAT(game.Targets(), testing::IsSupersetOf({"Popup.Outside", "Popup.Close"}));
}

TEST_F(Popups, GetBucksOffersTheSmallestPackThatCoversThePrice) {
  const std::pair<int, const char*> cases[] = {{100, "100 bucks"}, {101, "550 bucks"}, {99'000, "7000 bucks"}};
  Bonus wanted;
  // A price of 101 is just over the first pack and leads to 550, while 99000 is beyond them all
  // and gets the largest, 7000. The popup is not closed between rounds, so a repeated request has
  // to refresh the pack of the open one.
  for (const auto& [price, pack] : cases) {
    wanted.Price = price;
    Show(PopupType::GetBucks, {&wanted});
    EXPECT_EQ(PopupManager::ActivePopup()->NumberValue->Content(), pack);
  }
  const RollingNumber before = PlayerData::Instance()->GetMoney(GameCurrency::Bucks);
  // Buys the pack from the last round, hence the 7000 bucks expected below.
  game.Tap("Popup.Second");
  game.Tap("Sheet.Confirm", 2);
  EXPECT_EQ(PlayerData::Instance()->GetMoney(GameCurrency::Bucks), before + 7000);
  ExpectFarmIsFree();
}

TEST_F(Popups, TheMarketTimerRoundsUpAndShowsAWholeDay) {
  Show(PopupType::AdHarvest, {RollingNumber(5)});
  // 3600.5 s round up to 3601, shown as 1:00:01. 86399.9 s become a full 86400, which must read
  // 24:00:00 and not wrap round to zero hours.
  const std::pair<float, const char*> cases[] = {{3600.5f, "Opens in 1:00:01"}, {86399.9f, "Opens in 24:00:00"}};
  for (const auto& [seconds, text] : cases) {
    PlayerData::Instance()->HarvestCounter = seconds;
    game.Wait(0.05);
    EXPECT_TRUE(game.Shows(text)) << text;
  }
  game.Tap("Popup.Second");
  EXPECT_TRUE(PlayerData::Instance()->ShowHarvestNotification);
}

TEST_F(Popups, BannersGoAwayByThemselves) {
  UIManager& hud = *UIManager::Instance();
  // The second banner is requested while the first is showing, and both must be readable at once.
  // No tap follows, so their own timers have to hide them.
  hud.ShowBonusPopup("Plain", 180, 0);
  hud.ShowBonusPopup("Formatted", "12K", 0, 1);
  game.Wait(0.5);
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Plain", "Formatted", "12K"}));
  game.Wait(6);
  for (const Ref<BonusPopup>& banner : hud.BonusPopups) EXPECT_FALSE(banner->IsActive());
}

}  // namespace
}  // namespace ludrel
