// The JSON form of the player state: what is written, what is accepted, and what is refused.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/player_data.h"
#include "core/save/ludrel_serializer.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "save/hand_written_save.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The fixture is itself the clock that the host hands out, which fixes the local time zone
// whatever machine runs the tests.
class JsonForm : public testing::Test, Clock {
 protected:
  JsonForm() { Host().clock = this; }

  static PlayerData Read(std::string_view text) {
    // An empty result makes value() throw, so a text that yields no player cannot pass as a
    // default one.
    return LudrelSerializer::DeserializeJsonString<PlayerData>(text).value();
  }

 private:
  double SinceLaunch() const override { return 0; }
  int64_t UnixMicroseconds() const override { return 0; }
  // The offset is -12600 seconds, or -03:30. A half-hour zone west of Greenwich exercises both the
  // sign and the minutes: 17:07:09+03:00 is 14:07:09 in UTC and is written as 10:37:09-03:30.
  int UtcOffsetAt(int64_t) const override { return -(3 * 3600 + 1800); }
};

std::string Repeat(std::string_view text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

TEST_F(JsonForm, AHandWrittenSaveKeepsEveryValue) {
  const PlayerData player = Read(kHandWrittenSave);
  EXPECT_EQ(player.FacebookToken, "secret-token");
  // The explicit length of 15 bytes is needed because the name contains a zero byte, at which a
  // plain literal would end. The letter ë takes two bytes and the emoji four.
  EXPECT_EQ(player.fbProfile->Friends.at(0).Name, std::string("Zoë 😀 \"\\\a\0\n", 15));

  const std::string text = LudrelSerializer::ToJson(player);
  const std::string big = R"({"Number":1.23456789012345,"Exponent":400})";
  const std::string friends = R"([{"Name":"Zo\u00eb \ud83d\ude00 \"\\\a\0\n","FacebookID":"12"}])";
  // Each part is a run of neighbouring members, so the order of members is checked as well as
  // their values. Some were not in the save and show defaults, such as DrawingsCount and
  // ecoReduceCoeff. References come out as full copies, without ids.
  const std::string expected[] = {
      R"({"experience":420,"VersionXP":2,"Earnings":)" + big + R"(,"DrawingsCount":{"Number":5.0,"Exponent":0},)",
      R"("Money":{"Coins":{"Number":2.5,"Exponent":3},"Bucks":)" + big + R"(,"Shares":{"Number":0.0,"Exponent":0}})",
      R"("SessionEarnings":)" + big,
      R"("LastTime":"2026-12-31T14:07:09.1234567Z")",
      R"([{"Type":"Coal1","IncomeSum":{"Number":4.0,"Exponent":1},"UnitsCount":7,"IncomeCounter":0.1,"Unlocked":true,)"
      R"("HarvestTaps":3,"EcoPrice":{"Number":0.0,"Exponent":0},"Area":1,"FriendFarmers":)" +
          friends + R"(,"ecoScore":50.7}])",
      R"("BonusCounters":{"Coal":86400.0,"Geo":1E-05})",
      R"("SendGiftCounters":{"12":"2024-03-05T10:37:09.1234567-03:30"})",
      R"("HarvestRounds":9007199254740993)",
      R"("TutorialEvents":["UnlockArea1","Gain15"])",
      R"({"Coal1":[{"IncomeMakerType":"Coal1","Position":8,"Level":"Platinum","PlatinumLevel":2}]})",
      R"("GameplayTime":"1.02:03:04.5000000","OpenedObjects":[],"CooldownCounters":{})",
      R"("ReceivedGifts":{"0":"0","55":"12"})",
      R"("PayDayCounter":1.23456789012346)",
      R"("SentNotifications":{"Coal":2})",
      R"("AreaFriends":[{"Key":3,"Value":)" + friends + "}]",
      R"("ecoReduceCoeff":0.0025)",
      R"("pendingProducts":[],"fbProfile":{"Friends":)" + friends +
          R"(,"UserName":"A B","Id":"1"},"remoteLogicSettings":null)",
      R"("rewardedTime":"2024-02-29T23:59:59.0000001","maxEcoTime":"-00:00:00.0100000")",
      R"([{"questId":"q","startTime":"0001-01-01T00:00:00.0000000","isDone":true}])",
  };
  for (const std::string& part : expected) EXPECT_THAT(text, HasSubstr(part));
  // The token is read from a save but must not be written to one.
  EXPECT_THAT(text, Not(HasSubstr("secret-token")));
  // Writing is stable: a text that was written, read and written again must not change by a byte.
  EXPECT_EQ(LudrelSerializer::ToJson(Read(text)), text);

  // The standard dialect has to satisfy an independent parser, which would reject the \a and \0
  // escapes of the save's own dialect.
  const auto standard = nlohmann::json::parse(LudrelSerializer::ToJson(player, JsonDialect::Standard));
  // This counts the top-level members, so adding or removing a written member of PlayerData
  // changes the number.
  EXPECT_EQ(standard.size(), 84);
  EXPECT_EQ(standard["fbProfile"]["Friends"][0]["Name"], player.fbProfile->Friends[0].Name);
}

TEST_F(JsonForm, TheLargestNumberCanBeReadBack) {
  PlayerData player;
  // Doubles are normally written with 15 digits, and this one would round up to
  // 1.79769313486232E+308, which is beyond the range of a double and would be refused on reading.
  player.PayDayCounter = std::numeric_limits<double>::max();
  EXPECT_GT(Read(LudrelSerializer::ToJson(player)).PayDayCounter, 1.79e308);
}

TEST_F(JsonForm, TheLastKnownTutorialStepDecides) {
  // The list is rebuilt from its last known step instead of being taken as it stands. Gain15 is
  // dropped here because it comes after UnlockArea1, while Gain900 alone brings in the steps
  // before it and gives six.
  EXPECT_THAT(Read(R"({"TutorialEvents":["Gain15","UnlockArea1"]})").TutorialEvents,
              ElementsAre(TutorEvent::UnlockArea1));
  EXPECT_EQ(Read(R"({"TutorialEvents":["Gain900"]})").TutorialEvents.size(), 6);
  EXPECT_THAT(Read(R"({"TutorialEvents":["RemovedStep"]})").TutorialEvents, ElementsAre());
}

TEST_F(JsonForm, IdsFromTheNetworkCannotBreakTheFile) {
  PlayerData player;
  // These ids are used both as keys and as values. The first four look like the dialect's own
  // markers, and must come back as plain data.
  for (const char* id : {"$ref", "$id", "$content", "$type", "a\"b\\", "\n\x01", "é", ""}) {
    player.ReceivedGifts[id] = id;
  }
  // Neither byte is valid UTF-8 here, so each is replaced by one U+FFFD instead of making the file
  // unreadable.
  player.PendingGiftIds = {"\xff\xc3"};

  const PlayerData loaded = Read(LudrelSerializer::ToJson(player));
  EXPECT_EQ(loaded.ReceivedGifts, player.ReceivedGifts);
  EXPECT_THAT(loaded.PendingGiftIds, ElementsAre("\uFFFD\uFFFD"));
}

TEST_F(JsonForm, DamagedTextsAreRefused) {
  // Each text breaks one rule. For example, 3000000000 exceeds the 32-bit limit of 2147483647, and
  // 2023 has no 29 February, while the hand-written save uses that day in 2024. The 100,000 open
  // brackets sit in an unknown member, so skipped values need a depth limit too: the result must
  // be a JsonError, not an exhausted stack.
  const std::string texts[] = {
      "",
      "[]",
      R"({"experience":1)",
      R"({"experience":1} x)",
      R"({"experience":1.5})",
      R"({"experience":3000000000})",
      R"({"Paused":"true"})",
      R"({"TutorialEvents":[1]})",
      R"({"Money":{"Gold":{"Number":1.0,"Exponent":0}}})",
      R"({"Earnings":{"Number":NaN,"Exponent":0}})",
      R"({"Earnings":{"Number":1E999,"Exponent":0}})",
      R"({"Earnings":{"$ref":"1"}})",
      R"({"Earnings":{"$ref":"1","$id":"1"}})",
      R"({"LastTime":"2023-02-29T00:00:00.0000000"})",
      R"({"GameplayTime":"00:61:00"})",
      R"({"AreaFriends":[{"Key":1}]})",
      R"({"x":)" + Repeat("[", 100'000),
      // Two hundred kilobytes that stand for a gigabyte.
      R"({"x":{"$id":"1","$content":")" + Repeat("a", 100'000) + R"("},"OpenedObjects":[)" +
          Repeat(R"({"$ref":"1"},)", 10'000) + R"(""]})",
  };
  for (const std::string& text : texts) EXPECT_THROW(Read(text), JsonError) << text.substr(0, 60);
}

}  // namespace
}  // namespace ludrel
