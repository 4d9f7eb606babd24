/// A save that uses every form that the file's dialect has. It is also where the fuzzer starts from.
#pragma once

namespace ludrel {

// References may point forward: SessionEarnings names id 7 before Earnings defines it, and
// "$content" lets a list carry an id. NoSuchMember and the unknown bonus and tutorial names must
// be skipped without losing their neighbours. Some values sit at the edge of precision:
// 9007199254740993 is 2^53 + 1, which a double cannot hold, and PayDayCounter has more digits than
// are written back. The escapes \a and \0 are outside standard JSON, so an ordinary parser refuses
// this text. The JsonForm test compares the values literally, so a change here needs the matching
// change there.
inline constexpr char kHandWrittenSave[] = R"json({
  "experience": 420, "VersionXP": 2, "FirstLaunch": false, "LaunchesCount": 5, "NoSuchMember": [1, {"a": null}],
  "SessionEarnings": {"$ref": "7"},
  "Earnings": {"Number": 1.23456789012345, "Exponent": 400, "$id": "7"},
  "Money": {"Coins": {"Number": 2.5, "Exponent": 3}, "Bucks": {"$ref": "7"}, "Shares": null},
  "GainedBonusIds": ["offer.003", "no such bonus"],
  "LastTime": "2026-12-31T14:07:09.1234567Z",
  "IncomeMakers": [{"Type": "Coal1", "IncomeSum": {"Number": 4, "Exponent": 1}, "UnitsCount": 7,
                    "IncomeCounter": 0.1, "Unlocked": true, "HarvestTaps": 3, "Area": 1, "ecoScore": 50.7,
                    "FriendFarmers": {"$content": [{"Name": "Zo\u00eb \ud83d\ude00 \"\\\a\0\n", "FacebookID": "12",
                                                    "$id": "9"}], "$id": "8"}}],
  "FacebookToken": "secret-token",
  "PermanentBonusesBought": ["offer.003"],
  "BonusCounters": {"Coal": 86400.0, "Geo": 1E-05},
  "SendGiftCounters": {"12": "2024-03-05T17:07:09.1234567+03:00"},
  "HarvestRounds": 9007199254740993,
  "TutorialEvents": ["UnlockArea1", "Gain15", "RemovedStep"],
  "GainedDrawings": {"Coal1": [{"IncomeMakerType": "Coal1", "Position": 8, "Level": "Platinum", "PlatinumLevel": 2}]},
  "StartInitPopupsList": ["PrePause"],
  "GameplayTime": "1.02:03:04.5000000",
  "OpenedObjects": null,
  "ReceivedGifts": {"55": "12"},
  "PayDayCounter": 1.23456789012345678,
  "UnlockedAreas": [1],
  "SentNotifications": {"Retired": 1, "Coal": 2},
  "AreaFriends": [{"Key": 3, "Value": {"$ref": "8"}}],
  "pendingProducts": [{}],
  "fbProfile": {"Friends": [{"$ref": "9"}], "UserName": "A B", "Id": "1"},
  "rewardedTime": "2024-02-29T23:59:59.0000001",
  "maxEcoTime": "-00:00:00.0100000",
  "questsKeepEcoSaves": [{"questId": "q", "startTime": "0001-01-01T00:00:00.0000000", "isDone": true}]
})json";

}  // namespace ludrel
