// The social client against a network that answers whatever the test likes.
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "platform/http.h"
#include "platform/social.h"
#include "platform/store.h"
#include "services/ad_manager.h"
#include "services/social/facebook_util.h"
#include "support/game.h"
#include "support/saves.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Keeps every request open until the test answers it.
class ScriptedNetwork : public Social, public Http {
 public:
  // Keeps the callback, so that the test decides when the library is ready.
  void Initialize(std::function<void()> done) override { finishStart = done; }
  bool IsInitialized() const override { return started; }
  void ActivateApp() override {}
  std::optional<AccessToken> CurrentToken() const override { return token; }
  void ResumeSession(const std::string&) override {}
  void LogIn(const std::vector<std::string>&, Social::Done) override {}
  void RefreshToken(Social::Done) override {}
  void LogOut() override { token.reset(); }
  // The method and path become the text that tests compare; the callback waits beside it until
  // Answer.
  void Get(const std::string& path, Social::Done done) override { requests.emplace_back("GET " + path, done); }
  void Delete(const std::string& path, Social::Done done) override { requests.emplace_back("DELETE " + path, done); }
  void OpenAppRequest(const AppRequest&, Social::Done done) override { requests.emplace_back("DIALOG", done); }
  // Writes an event as its name, then the sum if there is one, then the first value, as in
  // "AdViewed 0 From=PayDay".
  void LogAppEvent(std::string_view name, std::optional<float> sum, const Analytics::Values& values) override {
    events.push_back(std::string(name) + (sum ? fmt::format(" {}", *sum) : "") + Describe(values));
  }
  void LogPurchase(float amount, const std::string& currency, const Analytics::Values& values) override {
    events.push_back(fmt::format("{} {}{}", amount, currency, Describe(values)));
  }
  // Downloads are kept by address, apart from the queue, so a test can answer them in whatever
  // order it likes. A second request for the same address replaces the first.
  void Get(const std::string& url, Http::Done done) override { downloads[url] = done; }
  void Put(const std::string&, std::string, const std::string&, Http::Done) override {}

  /// Answers the oldest request.
  void Answer(const std::string& raw) {
    // The request leaves the queue before its callback runs, so that whatever the callback asks
    // for next joins a queue without it. With nothing open, at(0) throws and the test fails.
    const Social::Done done = requests.at(0).second;
    requests.pop_front();
    done({.raw = raw});
  }
  std::vector<std::string> Open() const {
    std::vector<std::string> lines;
    for (const auto& request : requests) lines.push_back(request.first);
    return lines;
  }

  bool started = false;
  std::function<void()> finishStart;
  std::optional<AccessToken> token;
  std::deque<std::pair<std::string, Social::Done>> requests;
  std::map<std::string, Http::Done> downloads;
  std::vector<std::string> events;

 private:
  // Looks at the first value alone and expects it to hold a string; std::get throws for another
  // type.
  static std::string Describe(const Analytics::Values& values) {
    return values.empty() ? "" : " " + values[0].first + "=" + std::get<std::string>(values[0].second);
  }
};

// Starts with a known profile, one friend (Ann, 12) and one gift, 55, that is still waiting to be
// deleted.
class SocialClient : public testing::Test {
 protected:
  void SetUp() override {
    Json save = SixPlotSave();
    save["fbProfile"] = {{"Id", "1"}, {"UserName", "A B"}, {"Friends", {{{"Name", "Ann"}, {"FacebookID", "12"}}}}};
    save["PendingGiftIds"] = {"55"};
    game.WithSave(save).StartHere();
    // The network is swapped in between the start and the loading, so what the game asks for while
    // it loads already comes here.
    Host().social = &network;
    Host().http = &network;
    game.WaitForFarm();
    game.ClosePopups();
    // The token is set last, so the game loads without a session and the queue is not filled by
    // one.
    network.token = AccessToken{"token"};
  }

  FacebookUtil& client() { return *FacebookUtil::Instance(); }
  // Refers to the live list, which lets a test resize it in place.
  std::vector<FacebookFriend>& Farmers() { return GameManager::GetIncomeMaker(1)->FriendFarmers; }

  // Answer takes the oldest request, so the dialog must be the only one open when this is called.
  void Hire(const std::string& answer) {
    client().AddFriendFarmer(GameManager::GetIncomeMaker(1));
    network.Answer(answer);
  }

  // Members are destroyed in reverse order, so the network outlives the game that holds pointers
  // to it.
  ScriptedNetwork network;
  Game game;
};

TEST_F(SocialClient, MalformedAnswersAndHostileIdsChangeNothing) {
  // Copies what the answers might damage, so that one comparison covers profile, gifts, pay day
  // and farmers.
  const auto state = [&] {
    const Json player = game.Player();
    return Json{player["fbProfile"], player["ReceivedGifts"], player["PayDayCounter"], Farmers().size()};
  };
  const Json before = state();
  // These run from text that is not JSON, through valid JSON of the wrong shape and nesting
  // 100,000 deep, to right shapes with bad contents: ids that would alter a request's path, a gift
  // that is already pending, and a marker in the wrong case.
  const std::string answers[] = {
      "",
      "<html>",
      "null",
      "[1]",
      "{}",
      std::string(100'000, '[') + std::string(100'000, ']'),
      R"({"id":1,"first_name":[],"picture":{"data":7},"friends":"x","data":{"id":"9"},"request":"1","to":{"a":"12"},
          "success":"true"})",
      R"({"id":"../1","request":"1","to":["../../me","12?x=1",null,["12"],-3,"1/2"],"data":[7,null,{"id":"8"},
          {"id":"55","data":"LudrelGift","from":{"id":"12"}},
          {"id":"me/friends?x","data":"LudrelGift","from":{"id":"12"}},{"id":"0","data":"LudrelGift","from":{"id":"12"}},
          {"id":"9","data":"LudrelGift","from":{"id":"../12"}},{"id":"9","data":"LudrelGift","from":"12"},
          {"id":"9","data":"ludrelgift","from":{"id":"12"}}]})"};
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer.substr(0, 60));
    // Each call is answered before the next is made, because answers go to the oldest request. The
    // same text thus reaches the profile, the name lookup, the dialog, the gift list and the
    // deletion in turn.
    client().UpdateFriends();
    network.Answer(answer);
    client().GetProfile("12");
    network.Answer(answer);
    Hire(answer);
    client().GetGifts();
    network.Answer(answer);
    EXPECT_THAT(network.Open(), ElementsAre("DELETE /55"));
    // No answer here has "success" as a true boolean; even the string "true" must leave 55
    // pending.
    network.Answer(answer);
    EXPECT_EQ(state(), before);
    EXPECT_THAT(PlayerData::Instance()->PendingGiftIds, ElementsAre("55"));
  }
  // Ids with path characters are turned away before a request is made, so the queue stays empty.
  client().GetProfile("me/friends");
  client().ClearGift("../me");
  EXPECT_THAT(network.Open(), IsEmpty());
  EXPECT_THAT(network.downloads, IsEmpty());
}

TEST_F(SocialClient, AFailedProfileIsRetriedEachMinuteAndOnlySoundPicturesAreKept) {
  // erase_if returns how many it removed, so this counts the profile queries and takes them out of
  // the queue at once.
  const auto profileQueries = [&] {
    return std::erase_if(network.requests, [](const auto& request) {
      return request.first.starts_with("GET /me?fields=id,first_name,last_name,friends.limit(100).fields(");
    });
  };
  // Two failures 29 seconds apart, then 3 seconds more, make 61 seconds. One query must come in
  // those last three: the second failure neither postpones the retry nor adds another.
  for (int failure = 0; failure < 2; ++failure) {
    client().UpdateFriends();
    network.Answer("");
    game.Wait(29, 5);
    EXPECT_EQ(profileQueries(), 0);
    // Whatever else was requested during the wait has to go, or the next Answer would reach it
    // instead of the profile query.
    network.requests.clear();
  }
  game.Wait(3, 5);
  EXPECT_EQ(profileQueries(), 1);
  network.requests.clear();

  // Of seven entries three are usable: the number, the one without an id and "../up" are dropped,
  // and the second 21 is a duplicate. Each picture's address is its id, which makes the downloads
  // easy to find.
  Json friends = {7, {{"first_name", "No id"}}};
  for (const char* id : {"../up", "21", "22", "23", "21"}) {
    friends.push_back({{"id", id}, {"picture", {{"data", {{"url", id}}}}}});
  }
  client().UpdateFriends();
  network.Answer(
      Json{{"id", "1"}, {"first_name", "Al"}, {"last_name", "Bee"}, {"friends", {{"data", friends}}}}.dump());
  EXPECT_EQ(FacebookUtil::UserName, "Al Bee");
  ASSERT_EQ(client().Friends.size(), 3);
  ASSERT_EQ(network.downloads.size(), 3);

  const std::string picture = Host().images->EncodePng(Bitmap(128, 128));
  // One whole picture, one cut off after 60 bytes, and one that is a valid PNG but 4000 by 1. The
  // first alone may be stored and shown.
  network.downloads["21"]({200, "", picture});
  network.downloads["22"]({200, "", picture.substr(0, 60)});
  network.downloads["23"]({200, "", Host().images->EncodePng(Bitmap(4000, 1))});
  for (const FacebookFriend& record : client().Friends) {
    EXPECT_EQ(game.Folder().Has(record.FacebookID + ".png"), record.FacebookID == "21");
    EXPECT_EQ(bool(record.Avatar()), record.FacebookID == "21");
  }
  // Friend 22 now has a file that cannot be decoded. The single log line shows that the earlier
  // lookups, which found no file, did not count as damage.
  game.Folder().Write("22.png", "damaged");
  EXPECT_FALSE(client().Friends[1].Avatar());
  EXPECT_EQ(game.CountLogged("Restore texture data problem"), 1);
}

TEST_F(SocialClient, HiresInOrderUpToAHundredAndAsksWhoAStrangerIs) {
  // The empty entry is skipped, but 40 is hired twice and asked about once; a single reply then
  // names both.
  Hire(R"({"request":"1","to":"12,,40,40"})");
  EXPECT_THAT(network.Open(), ElementsAre(StartsWith("GET /40?fields=first_name,picture")));
  network.Answer(R"({"first_name":"Zed"})");
  const FacebookFriend ann{"Ann", "12"}, zed{"Zed", "40"};
  EXPECT_THAT(Farmers(), ElementsAre(ann, zed, zed));

  // With 99 places taken, one of the three ids fits. It is the first, 40, given as a number this
  // time and already known as Zed.
  Farmers().resize(99, ann);
  PlayerData::Instance()->PayDayCounter = 500;
  Hire(R"({"request":"1","to":[40,"12","12"]})");
  EXPECT_EQ(Farmers().size(), 100);
  EXPECT_EQ(Farmers().back(), zed);
  EXPECT_EQ(PlayerData::Instance()->PayDayCounter, 500);
}

TEST_F(SocialClient, AListThatArrivesAfterADeletionDoesNotBringTheGiftBack) {
  // The deletion is sent before the list is requested, and both are open at once. When the list
  // arrives, 55 is no longer pending, yet it must still be recognised as handled; 56 is new and is
  // added.
  client().ProcessPendingGifts();
  client().GetGifts();
  network.Answer(R"({"success":true})");
  network.Answer(R"({"data":[{"id":"55","data":"LudrelGift","from":{"id":"12"}},
                             {"id":"56","data":"LudrelGift","from":{"id":"12"}}]})");
  EXPECT_EQ(game.Player()["ReceivedGifts"].dump(), R"({"0":"0","56":"12"})");
}

TEST_F(SocialClient, EventsWaitForTheLibraryAndAreSentOnceInOrder) {
  client().LogAnalyticsEvent("First", {}, 2);
  client().LogIAPEvent("cash_100", {.price = 1.5, .currency_code = "EUR"});
  client().LogAdEvent(EventName::AdStarted, "Dropped");
  EXPECT_THAT(network.events, IsEmpty());
  // The flag is set before the callback, so a client that asks IsInitialized from inside it gets
  // the right answer.
  network.started = true;
  network.finishStart();
  client().LogAdEvent(EventName::AdViewed, "PayDay");
  AdManager::IsTester = true;
  client().LogAnalyticsEvent("Tester", {}, {});
  game.Wait(1);
  // The comparison starts at "First 2" to pass over events that the game sent by itself. From
  // there it must match to the end, so a repeat, the tester's event or "Dropped" would fail it.
  EXPECT_THAT(std::vector(std::ranges::find(network.events, "First 2"), network.events.end()),
              ElementsAre("First 2", "cash_100", "1.5 EUR ludrel_purchased_item=cash_100", "AdViewed 0 From=PayDay"));
}

}  // namespace
}  // namespace ludrel
