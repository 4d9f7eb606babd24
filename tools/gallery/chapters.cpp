// The way through the game's screens, from the first launch to amounts that no player will reach.
#include <array>
#include <set>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/bonus.h"
#include "data/db_manager.h"
#include "data/enum_names.h"
#include "engine/engine.h"
#include "features/aircraft/aircraft_controller.h"
#include "features/shop/special_offers_manager.h"
#include "features/tutorial/tutorial_manager.h"
#include "gallery/tour.h"
#include "shell/popups/farm_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"
#include "support/saves.h"

namespace ludrel {
namespace {

Json EarlySave() {
  Json save = FarmSave(2, 12);
  save["Money"] = {{"Coins", Amount(4200)}};
  return save;
}

Json MiddleSave() {
  Json save = SixPlotSave();
  // The update replaces these two keys and keeps the rest of the plot. Units and score both fall
  // as the area number rises: area 1 gets 110 units and a score of 42, area 3 gets 70 and 12.
  for (Json& plot : save["IncomeMakers"]) {
    const int area = plot["Area"];
    plot.update({{"UnitsCount", 130 - 20 * area}, {"ecoScore", 57 - 15 * area}});
  }
  save.update({{"experience", 4000},
               {"HarvestRounds", 1},
               {"BundlesWereActivated", true},
               {"BundleCounter", 21600},
               {"GainedBonusIds", {"id_Coins_1_1"}},
               {"Money", {{"Coins", Amount(8.4, 9)}, {"Shares", Amount(640)}, {"Bucks", Amount(260)}}}});
  return save;
}

/// Every amount is as long as an amount gets.
Json RichestSave() {
  Json save = LateGameSave();
  const Json longest = Amount(8.88, 299);
  save.update({{"experience", 2'000'000'000},
               {"HarvestRounds", 8888},
               {"HarvestCounter", 86000},
               {"Earnings", Amount(8.88, 888)},
               {"SessionEarnings", longest},
               {"DrawingsCount", Amount(888)},
               {"Money", {{"Coins", longest}, {"Shares", longest}, {"Bucks", Amount(888'888)}}}});
  for (Json& plot : save["IncomeMakers"]) plot.update({{"UnitsCount", 4888}, {"ecoScore", -50}});
  return save;
}

// Expects the plain farm and returns to it. Visit taps a mode's button and stops, and the second
// tap on the same button leaves the mode before the next one is entered.
void VisitModes(Tour& tour) {
  tour.Wait(3);
  tour.Stop("farm");
  tour.Visit("RankButton", "rank");
  tour.Wait(2);
  // The loop variable is a std::string because the list holds plain char pointers, and two of
  // those could not be joined with +.
  for (const std::string mode : {"Build", "Eco", "X2"}) {
    tour.Visit(mode + "Button", "mode-" + mode);
    tour.Tap(mode + "Button");
  }
}

// Opens the shop from the main menu, stops at six tabs and closes the shop again, so that a
// chapter can go on from the farm. Coins and Bucks get a second stop after being scrolled, which
// makes eight stops in all.
void VisitShop(Tour& tour) {
  tour.Tap("MainMenuButton");
  for (const std::string tab : {"Coins", "Shares", "Bucks", "Storage", "ShoeBox", "IAP"}) {
    tour.Visit("Tab." + tab, "shop-" + tab);
    if (tab != "Coins" && tab != "Bucks") continue;
    // A negative x moves the finger to the left, which brings up what lies further right. The two
    // drags together cover one screen's width.
    for (int drags = 0; drags < 2; ++drags) tour.Scroll({-0.5f, 0});
    tour.Stop("shop-" + tab + "-end");
  }
  tour.Tap("Shop.Close");
}

// Takes names without their Button ending and uses the same short name for the stop: Quests taps
// QuestsButton. Popups are closed after each stop, since one left open would cover the next
// button.
void VisitSideButtons(Tour& tour, std::initializer_list<std::string> buttons) {
  for (const std::string& button : buttons) {
    tour.Visit(button + "Button", button);
    tour.ClosePopups();
  }
}

// Runs until the game itself reports the tutorial as finished. In each round the open popups are
// answered first; then the step has either moved on by that, or it gets its own stop and is
// finished by a direct call.
void PlayTutorial(Tour& tour) {
  // This chapter has no save, so Tour::Take has not waited for the farm, and the loading screen
  // can still be caught here.
  tour.Wait(3);
  tour.Stop("loading");
  tour.WaitForFarm();
  while (!TutorialManager::finishedTutorial()) {
    const TutorEvent step = TutorialManager::currentTutorialEvent();
    // The active popup is asked for anew in each round, so one that opens in answer to the tap
    // gets a stop too. The label keeps the step that was read above, even if a tap has moved the
    // tutorial on.
    while (const Ref<FarmPopup> popup = PopupManager::ActivePopup()) {
      tour.Stop(fmt::format("{}-{}", ToString(step), ToString(popup->PopupType)));
      tour.Tap("Popup.Main", 2);
    }
    // Answering a popup may have finished the step. Finishing it again would then skip the
    // following step before it had its picture, so the loop starts over with the new one.
    if (step != TutorialManager::currentTutorialEvent()) continue;
    tour.Stop(std::string(ToString(step)));
    TutorialManager::Instance()->TryFinishTutorStep(true);
    tour.Wait(4);
  }
}

void PlayEarly(Tour& tour) {
  VisitModes(tour);
  VisitShop(tour);
  VisitSideButtons(tour, {"Storage"});
  tour.Do("away 600", 2);
  tour.Stop("Pause");
  // The back key below must find no popup, or it would close that one instead of leading to the
  // Exit stop.
  tour.ClosePopups();
  tour.Do("back");
  tour.Stop("Exit");
}

void PlayMiddle(Tour& tour) {
  VisitModes(tour);
  VisitShop(tour);
  VisitSideButtons(tour, {"Shares", "SpecialOffers", "Quests"});
  tour.Visit("DailyRewardsButton", "calendar");
  // Day.1 lies in the calendar that the line above opened, so the popups may be closed only after
  // this visit.
  tour.Visit("Day.1", "calendar-claimed", 2);
  tour.ClosePopups();

  // Set before the plane is called, and not put back: the value lasts for the rest of the process,
  // which plays just one chapter.
  DbManager::planeBonusChance = 1;
  AircraftController::Instance()->ShowBonusPlane();
  tour.Wait(8);
  tour.Stop("plane");
  tour.Visit("BonusPlane", "PlaneBonusPopup");
  tour.Tap("Popup.Second");

  // Two hours away, against the ten minutes in PlayEarly, lead to PrePause, whose main button
  // starts a video. PostPause comes once that has been watched.
  tour.Do("away 7200", 2);
  tour.Stop("PrePause");
  tour.Tap("Popup.Main");
  tour.WatchVideo();
  tour.Stop("PostPause");
}

void PlayBoosters(Tour& tour) {
  tour.Tap("X2Button");
  tour.Visit("Booster.Geo", "PreElement");
  tour.Visit("Popup.Main", "sheet-video", 5);
  tour.WatchVideo();
  tour.Stop("PostElement");
  tour.Visit("Popup.Main", "one-running");
  tour.Visit("Booster.Geo", "ExtendElement");
  tour.Tap("Popup.Main");
  // Cancelling the video's sheet, where WatchVideo would confirm it, is what leads to SkippedAds.
  tour.Visit("Sheet.Cancel", "SkippedAds", 1.5);
  tour.Tap("Popup.Main");
  tour.Visit("X2ForBucksButton", "PreAllElement");
  tour.Visit("Popup.Main", "PostAllElement");
  tour.Visit("Popup.Main", "all-running");
  tour.Tap("EcoButton");
  tour.Visit("IncreaseEco10Button", "IncreaseEco10");
  tour.ClosePopups();
  tour.Tap("EcoButton");

  tour.Visit("Booster.Recycle", "PreRecycle");
  tour.Tap("Popup.Main");
  tour.WatchVideo();
  // The short settle catches the recycling under way. The 30 seconds after it let it run out,
  // which brings up PostRecycle.
  tour.Visit("Plot1", "recycling", 0.25);
  tour.Wait(30);
  tour.Stop("PostRecycle");
}

void PlayMarket(Tour& tour) {
  tour.Visit("HarvestButton", "PreHarvest");
  tour.Tap("Popup.Main", 2);
  // Five taps for each of six plots: taps 0 to 4 go to Plot1, taps 25 to 29 to Plot6. The stop at
  // tap 12 comes before that tap, when Plot3 has had two.
  for (int tap = 0; tap < 30; ++tap) {
    if (tap == 12) tour.Stop("selling");
    tour.Tap(fmt::format("Plot{}", 1 + tap / 5), 0.15);
  }
  tour.Wait(4);
  tour.Stop("Harvest");
  tour.Visit("Popup.Main", "PostHarvest", 1.5);
  tour.Wait(8);
  tour.Stop("new-round");
}

void PlaySettings(Tour& tour) {
  tour.Tap("MainMenuButton");
  tour.Tap("Tab.Bucks");
  tour.Visit("Slot.id_Bucks_2", "bought");
  tour.Wait(3);
  tour.Visit("Slot.id_Bucks_1", "GetBucks");
  tour.Visit("Popup.Second", "sheet-store");
  tour.Tap("Sheet.Cancel");
  // ClosePopups presses back only while a popup is active, so the shop stays open and its Settings
  // tab can be tapped next.
  tour.ClosePopups();
  tour.Visit("Tab.Settings", "page");
  tour.Visit("Settings.Music", "page-muted");
  tour.Visit("Settings.Games", "sheet-achievements", 2);
  tour.Tap("Sheet.Cancel");
  for (const std::string tile : {"Credits", "Reset"}) {
    tour.Visit("Settings." + tile, tile);
    tour.ClosePopups();
  }
}

void PlayDrawings(Tour& tour) {
  tour.Visit("DrawButton", "reveal", 2);
  tour.Visit("Drawings.Next", "reveal-next", 2);
  tour.Do("back");
  tour.Visit("PuzzleButton", "collection");
  tour.Visit("Card.Coal1", "card-named");
  tour.Wait(3);
  tour.Visit("Drawings.Help", "collection-help");
  tour.Visit("Drawings.Order", "order");
  tour.ClosePopups();
}

// The order matters: the login sheet is confirmed first, and hiring a friend and sending gifts
// build on it.
void PlaySocial(Tour& tour) {
  tour.Visit("FacebookButton", "connect");
  tour.Visit("Popup.Main", "sheet-login");
  tour.Visit("Sheet.Confirm", "friends-mode", 1.5);
  tour.Visit("Plot3", "sheet-friends");
  tour.Visit("Sheet.Confirm", "hired", 1.5);
  tour.Wait(8);
  tour.Stop("worker");
  tour.Visit("GiftButton", "gifts-inbox", 1.5);
  tour.Visit("Gifts.Send", "gifts-send");
  tour.Visit("Popup.Main", "sheet-gifts");
  tour.Visit("Sheet.Confirm", "gifts-sent", 2);
  tour.Tap("Gifts.Inbox");
  // The short settle catches the gifts as they open; two seconds later the inbox is photographed
  // again without them.
  tour.Visit("Popup.Main", "gifts-opened", 0.4);
  tour.Wait(2);
  tour.Stop("gifts-none");
  tour.ClosePopups();
  using enum PopupType;
  for (const PopupType type : {PayDayExtendPopup, PayDayPostPopup}) tour.Glance(type);
}

/// Each kind of aircraft, well on its way.
void VisitSky(Tour& tour) {
  // Indexed by whatIsAir, so the order must match the controller's numbers. A number outside 0 to
  // 3 makes at() throw.
  constexpr std::array<const char*, 4> kKinds = {"birds", "plane", "helicopter", "airship"};
  AircraftController& sky = *AircraftController::Instance();
  std::set<int> seen;
  // The kind of a flight is not chosen here but read after its start, so flights are started over
  // until four kinds have been seen. The limit of 40 ends the search if a kind keeps away, which
  // then has no stop.
  for (int flight = 0; flight < 40 && seen.size() < kKinds.size(); ++flight) {
    sky.StopFly();
    sky.startTime = 0;
    tour.Wait(0.1);
    // A repeat costs just 0.1 seconds, as insert reports that the kind is known. With flights of
    // kinds 1, 1 and 0, the second is dropped and the third is followed for ten seconds.
    if (!seen.insert(sky.whatIsAir).second) continue;
    tour.Wait(10);
    tour.Stop(std::string("sky-") + kKinds.at(sky.whatIsAir));
  }
  sky.StopFly();
}

void PlayLate(Tour& tour) {
  VisitModes(tour);
  VisitShop(tour);
  VisitSky(tour);
  PlayDrawings(tour);
  VisitSideButtons(tour, {"Quests"});
  tour.Tap("RateMeButton");
  tour.Visit("Rate.Star4", "rate");
}

void PlayRichest(Tour& tour) {
  VisitModes(tour);
  VisitShop(tour);
  VisitSideButtons(tour, {"Harvest", "Shares", "Quests", "DailyRewards", "SpecialOffers"});
  using enum PopupType;
  for (const PopupType type : {PrePause, PostPause, Pause, PostRecycle, PreHarvest}) {
    tour.Glance(type, {RollingNumber(8.88, 299)});
  }
}

void PlayNotices(Tour& tour) {
  using enum PopupType;
  for (const PopupType type : {NotConnected, NoAds, FailedAds, RateInitial, RateFacebook, MoleFacebookConnect, PreWind,
                               ExtendWind, PostWind, PreSun, ExtendSun, PostSun}) {
    tour.Glance(type);
  }
  tour.Glance(Info, {InfoType::BoosterNotifierInfo});
  tour.Glance(CommonMessageIcon,
              {TF::Get("Hud.Gifts"), TF::Get("store.BuyOK07"), TF::Get("Popup.OK"), Sprite::Load("popups/letter")});
  // As the side button does, the offer is filled before it is shown.
  for (Bonus* bundle : Bonus::Bundles) {
    SpecialOffersManager::Instance()->Init(bundle);
    // The popup type is the same for each bundle, so the bundle's id names the stop and tells the
    // pictures apart.
    tour.Glance(SpecialOffers, {bundle}, bundle->id);
  }

  UIManager& hud = *UIManager::Instance();
  // The notices are raised without a wait between them, so that one picture holds them together.
  // The four seconds after the stop give them time to go before the level-up.
  hud.ShowBonusPopup(TF::Get("HireWorkersIncomeUpdate"), RollingNumber(8.88, 299).ToString(), 0, 0);
  hud.ShowBonusPopup(TF::Get("Main.adEventCancelled.adCancelledPanel.popupTable.panelDesc"), 180, 1);
  hud.ShowBonusPopup(TF::Get("Save.Lost"), 180, 2);
  hud.ShowDrawingFound(0);
  tour.Wait(0.7);
  tour.Stop("toasts");
  tour.Wait(4);
  PlayerData& player = *PlayerData::Instance();
  // Sets the experience to exactly the amount at which the next level starts, the least that
  // reaches it.
  player.SetExpirience(DbManager::GetStartXpForLevel(player.NextLevel()));
  tour.Wait(1.5);
  tour.Stop("level-up");
}

// The name is what --chapter is compared with and what the pictures' names begin with. The lambda
// captures nothing, so it turns into the plain function pointer that a Chapter holds.
constexpr Chapter kChapters[] = {
    {"tutorial", nullptr, PlayTutorial},   {"early", EarlySave, PlayEarly},
    {"middle", MiddleSave, PlayMiddle},    {"boosters", MiddleSave, PlayBoosters},
    {"market", MiddleSave, PlayMarket},    {"settings", MiddleSave, PlaySettings},
    {"notices", MiddleSave, PlayNotices},  {"drawings", [] { return FarmSave(9, 25); }, PlayDrawings},
    {"social", SixPlotSave, PlaySocial},   {"late", LateGameSave, PlayLate},
    {"richest", RichestSave, PlayRichest},
};

}  // namespace

// The array has static lifetime, so the span stays valid for as long as the program runs.
std::span<const Chapter> Chapters() { return kChapters; }

}  // namespace ludrel
