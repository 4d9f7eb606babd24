#include <gmock/gmock.h>

#include <functional>

#include "core/player_data.h"
#include "core/save/ludrel_serializer.h"
#include "data/catalogue_fixture.h"
#include "data/logic_settings.h"
#include "engine/scene/scenes.h"
#include "services/baas_manager.h"

namespace ludrel {
namespace {

using testing::HasSubstr;

/// A back end that serves one balance file, at once.
struct OneFileBackend : BAASManager {
  std::string file;

  // Calls back before it returns, so a download has finished by the next line of a test. The
  // failure callback is never used.
  void UpdateRemoteSettings(Callback<const std::string&> onSuccess, Action) override { onSuccess(file); }

  void AuthenticateDevice(Action, Action) override {}
  void AuthenticateFacebook(const std::string&, const std::string&, Action, Action) override {}
  void ProcessSavedGameData(const std::string&, Callback<const std::string&>, Action) override {}
  void UploadSavedGameData(const std::string&, std::string, Action, Action) override {}
  void LogicVersionVerify() override {}
  void GetTime(Callback<DateTime>, Action) override {}
  std::string_view ClassName() const override { return "OneFileBackend"; }
};

class RemoteBalanceTest : public CatalogueFixture {
 protected:
  void SetUp() override {
    BuildCatalogue();
    backend = &Scenes::CreatePersistent<OneFileBackend>("Backend");
    // One above the 101080 that stays installed when a file is refused, so the version shows which
    // record is in use.
    backend->remoteLogicVersion = 101081;
    record = DbManager::GetDefaultLogicSettings();
    record.Economies[0].BasicIncome = 7;
  }

  void Download(std::string file) {
    backend->file = std::move(file);
    DbManager::UpdateLogicSettings(true);
  }
  // Coal2 uses the first economy, the one that SetUp marks with an income of 7.
  static bool Applied() { return DbManager::GetEconomyForIncomeMaker("Coal2")->BasicIncome == 7; }

  OneFileBackend* backend = nullptr;
  LogicSettings record;
};

TEST_F(RemoteBalanceTest, ARecordIsAppliedKeptAndAppliedAgain) {
  // The changed experience and the cleared integers must have no effect: level 2 still starts at
  // 100, and the push notification step keeps its value of 4.
  record.LevelExperince[2] = 5;
  record.AnyFloatSettings["EcoReduceCoeff"] = 0.5f;
  record.AnyIntSettings.clear();
  record.CheatersList = {"device"};
  Download(LudrelSerializer::ToJson(record));

  const PlayerData& player = *PlayerData::Instance();
  EXPECT_TRUE(Applied() && DbManager::CheckCheaterDevice("device"));
  EXPECT_EQ(DbManager::GetStartXpForLevel(2), 100);
  EXPECT_EQ(player.ecoReduceCoeff, 0.5f);
  EXPECT_EQ(player.tutorStepToOnPushNotification, 4);
  EXPECT_EQ(player.installedLogicVersion, 101081);

  // Called for its side effect: it puts the shipped balance back, so the next update has something
  // to change.
  DbManager::GetDefaultLogicSettings();
  ASSERT_FALSE(Applied());
  // A version lower than the installed one doesn't stop the record from being applied, and that
  // lower number is then stored.
  backend->remoteLogicVersion = 101079;
  DbManager::UpdateLogicSettings(false);
  EXPECT_TRUE(Applied());
  EXPECT_EQ(player.installedLogicVersion, 101079);
}

TEST_F(RemoteBalanceTest, AnUnfitFileIsLoggedAndChangesNothing) {
  const auto with = [&](std::function<void(LogicSettings&)> damage) {
    // Works on a copy, so each case has one fault and still carries the income of 7. If a damaged
    // record were applied even in part, Applied could show it.
    LogicSettings damaged = record;
    damage(damaged);
    return LudrelSerializer::ToJson(damaged);
  };
  // The first two files fail in parsing, and {} parses but lacks the first kind's economy. The
  // rest break one rule each; messages count economies from 1, so Economies[4] is reported as
  // economy 5.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"Economies\":", "json failed with exception"},
      {"null", "deserialized LogicSettings is null"},
      {"{}", "kind Coal1 has no economy"},
      {with([](auto& r) { r.TypeEconomies["Geo3"] = 99; }), "kind Geo3 has no economy"},
      {with([](auto& r) { r.TypeAreas["Sun2"] = 10; }), "kind Sun2 has no area"},
      {with([](auto& r) { r.TypeInitialStatus.erase("Oil2"); }), "kind Oil2 has no initial status"},
      {with([](auto& r) { r.TypeInitialStatus["Wind1"] = false; }), "area 3 has no starting kind"},
      {with([](auto& r) { r.BonusObjectsTime.erase("AllElements"); }), "booster AllElements has no time"},
      {with([](auto& r) { r.Economies[4].BasicIncomeSpeed = 0; }), "economy 5 has no cycle time"},
      {with([](auto& r) { r.Economies[5].BasicPrice = -1; }), "economy 6 has a negative amount"},
      {with([](auto& r) { r.AnyFloatSettings["EcoReduceCoeff"] = 0; }), "EcoReduceCoeff is not above zero"},
  };
  for (const auto& [file, complaint] : cases) {
    // The cases share one player and one catalogue, so a change that slips through also shows in
    // the cases after it.
    Download(file);
    EXPECT_THAT(Logged(), HasSubstr(complaint));
    EXPECT_FALSE(Applied() || PlayerData::Instance()->remoteLogicSettings) << complaint;
    EXPECT_EQ(PlayerData::Instance()->installedLogicVersion, 101080);
  }
}

}  // namespace
}  // namespace ludrel
