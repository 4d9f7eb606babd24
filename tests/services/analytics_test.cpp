/*
 * Fires the game's analytics calls and compares what each service received, as recorded in a local
 * journal. Describe flattens journal entries into short lines, and Generic, Design and kPurchase
 * build the expected ones. The main test walks a table of calls in order on a single running game,
 * taking the new entries after each call. That order matters, because the tester flag set near the
 * end stays on for the row after it.
 */
#include <functional>

#include "core/player_data.h"
#include "data/achievement.h"
#include "data/bonus.h"
#include "host/local/journals.h"
#include "platform/store.h"
#include "services/ad_manager.h"
#include "services/analytics/ludrel_event.h"
#include "support/journal.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using Hub = LudrelEvent;
using Lines = std::vector<std::string>;

/// "<service> <name>", then the kind unless it is a plain event, then "key=value" for each value.
Lines Describe(const std::vector<Json>& events) {
  Lines lines;
  for (const Json& event : events) {
    std::string line = event["service"].get<std::string>() + " " + event["name"].get<std::string>();
    if (event["kind"] != "Event") line += " " + event["kind"].get<std::string>();
    // Events without values are described by their name alone. Values keep the order of the
    // journal, so that order is part of what the tests expect.
    const Json values = event.value("values", Json::object());
    for (const auto& [key, value] : values.items())
      line += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    lines.push_back(line);
  }
  return lines;
}

// A generic event goes to two services, and GameAnalytics adds a value of zero. Design events go
// to GameAnalytics alone.
Lines Generic(const std::string& title) { return {"GameAnalytics " + title + " value=0.0", "Engine " + title}; }
Lines Design(const std::string& id) { return {"GameAnalytics " + id}; }

Bonus Upgrade(RollingNumber price) {
  Bonus bonus;
  bonus.Type = BonusType::MultiplyIncome;
  // The fraction is there on purpose: the purchase event reports this value as Amount2.
  bonus.Value = 2.5f;
  bonus.Price = price;
  bonus.Milestone = 25;
  bonus.ForArea = 3;
  return bonus;
}

void LogPurchase(const std::string& receipt) {
  Hub::LogIAP("offer.002", "Success",
              {"offer.002", ProductType::Consumable, true, 19.99, "$19.99", "USD", receipt, "t"});
}

// The order allows shorter expectations to be cut from the front. The first two lines are what
// remains for a tester, the first four are sent without a readable receipt, and all six need one.
// The price of 19.99 appears as 1999 where the service counts in cents.
const std::string kPurchase[] = {
    "AppsFlyer af_purchase af_content_id=offer.002 af_content_type=Consumable af_currency=USD af_revenue=19.99 "
    "af_quantity=1",
    "GameAnalytics IAP_offer.002_Success Business currency=USD amount=1999 item_type=Consumable cart_type=realShop",
    "Engine IAP_offer.002_Success",
    "Engine IAP_offer.002_Success Transaction amount=19.99 currency=USD",
    "AppMetrica offer.002 Revenue price=19.99 currency=USD receipt_data=order receipt_signature=sealed",
    "AppMetrica payment_succeed inapp_id=offer.002 currency=USD price=19.99 inapp_type=Consumable"};

TEST(Analytics, EachServiceReceivesItsOwnViewOfAMoment) {
  Game game;
  game.WithSave(FarmSave(1)).LaunchHere();
  PlayerData& player = *PlayerData::Instance();
  // These values reappear in the expected lines: round 4 as Round4, day 2 with one finished cycle
  // as Days31, and the two lists of ended quests, 2 + 1, as Number3.
  player.HarvestRounds = 4;
  player.rewardedDay = 2;
  player.rewardedCycles = 1;
  player.questsWorkersEnded = {"a", "b"};
  player.questsKeepEcoEnded = {"c"};
  player.adsWatchNumber = 20;
  Achievement achievement;
  achievement.Name = "Full House";

  // An empty list means that no service may receive anything, as when eco is bought with a
  // positive amount. The long product id shows the limit on names: its dot becomes an underscore,
  // and "IAP_", "a_b" and 33 letters make 40 characters, so the rest, with the word Failed, is cut
  // off.
  const std::pair<std::function<void()>, Lines> moments[] = {
      {[] { Hub::LogSimpleEvent(EventName::ResetProgress); }, Generic("ResetProgress")},
      {[] { Hub::LogFriendFarmer("Coal", "Ann", "1", 3); }, Generic("AddedFriendFarmer_3_Coal")},
      {[] { Hub::LogEvent(EventName::IAP, 0, ""); }, Generic("IAP_")},
      {[] { Hub::LogIAP("a.b" + std::string(50, 'c'), "Failed"); }, Generic("IAP_a_b" + std::string(33, 'c'))},
      {[] { Hub::LogCardPuzzle(AdditionalBonusLevel::Gold); }, Generic("SolvedCardPuzzle_Gold")},
      {[] { Hub::LogBonusObjectEvent("Water", "withAds"); }, Generic("Water_withAds")},
      {[] { Hub::LogBonusObjectEvent("AllElements", "withAds"); }, {}},
      {[] { Hub::LogAd(EventName::AdViewed, "X2"); },
       {"GameAnalytics AdEvent.AdViewed.X2",
        "AppMetrica video_ads_watch ad_type=rewarded placement=X2 network=undefined result=AdViewed"}},
      {[] { Hub::LogRateMeBtnClick(4); },
       {"GameAnalytics Rating.4star(s)", "AppMetrica rate_us show_reason=new_player rate_result=4"}},
      {Hub::LogFirstLaunch, {"AppsFlyer FirstLaunch", "GameAnalytics FirstLaunch"}},
      {Hub::LogLaunch, Design("Launched")},
      {Hub::LogPlayerLevel, Design("ReachedLevel.Level1")},
      {Hub::LogVisitStockFinish, Design("VisitedStockPlace.Round4")},
      {Hub::LogQuestDone, Design("Quest.Number3")},
      {Hub::LogGetDailyReward, Design("DailyRewardEvent.Days31")},
      {Hub::LogAdsWatchNumber, Design("AdsWatchedNumber.Num20")},
      {[] { Hub::LogTutorialProgress(EventName::Tutorial, TutorEvent::Recycle); }, Design("Tutorial.Step8")},
      {[] { Hub::LogDailyDouble(false); }, Design("DailyDouble.Closed")},
      {[] { Hub::LogPlaneBonus(EventName::PlaneBonusClick); }, Design("PlaneBonusClick.Level1")},
      {[] { Hub::LogFullDrawing("Geo2"); }, Design("DrawingsEvent.TypeGeo2")},
      {[] { Hub::LogWorkersBuy(5); }, Design("WorkersBuyEvent.Area5")},
      {[] { Hub::LogEcoBuy(2, -49); }, Design("EcoBought.Area2.BoughtEco-49")},
      {[] { Hub::LogEcoBuy(2, 49); }, {}},
      {[] { Hub::LogIncomeMakerUnlocked("Geo1"); }, {}},
      {[&] { Hub::LogAchievement(achievement); }, Design("Achievement.GainedAchievement.Full House")},
      {[] { Hub::LogMilestone(Upgrade(0), "Wind1"); },
       Design("ReachedMilestone.Workers25.BonusMultiplyIncome.Area3.BuildingWind1")},
      {[] {
         // The price is 8 times 10 to the power of 9, which must be written out in full as
         // 8000000000.
         Hub::LogIntraPurchase(Upgrade({8, 9}));
       },
       Design("IntraPurchase.TypeMultiplyIncome.Amount2.Price8000000000.CurrencyCoins")},
      {[] { LogPurchase(R"({"Payload":"{\"Json\":\"order\",\"Signature\":\"sealed\"}"})"); },
       Lines(kPurchase, kPurchase + 6)},
      {[] { LogPurchase(""); }, Lines(kPurchase, kPurchase + 4)},
      {[] { LogPurchase(R"({"Payload":"{cut off"})"); }, Lines(kPurchase, kPurchase + 4)},
      {[] { AdManager::IsTester = true; }, {}},
      {[] { LogPurchase(""); }, Lines(kPurchase, kPurchase + 2)},
  };
  Journal journal(game, "analytics.log");
  // Entries from the launch are taken out first, or they would be counted towards the first row.
  journal.Take();
  for (const auto& [happen, expected] : moments) {
    happen();
    // Whole lists are compared, so an additional event to any service fails the row just as a
    // missing one does.
    EXPECT_EQ(Describe(journal.Take()), expected);
  }
  EXPECT_EQ(game.CountLogged("cut off"), 0) << "a receipt must not reach the log";
}

TEST(Analytics, TheJournalStaysBounded) {
  Game game;
  game.WithSave(FarmSave(1)).LaunchHere();
  // The number of events has to be large enough to fill the journal and push it over into the old
  // file, since both are expected to have content.
  for (int i = 0; i < 10'000; ++i) Hub::LogWorkersBuy(1);
  for (const char* file : {"analytics.log", "analytics.log.old"}) {
    // The 200 bytes of slack leave room for the line that crosses the limit.
    EXPECT_THAT(game.Folder().Read(file).size(), testing::AllOf(testing::Gt(0), testing::Lt(kMaxJournalBytes + 200)));
  }
}

}  // namespace
}  // namespace ludrel
