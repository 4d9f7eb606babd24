/*
 * Signs the player in to the back end, compares the installed logic settings with the version
 * published there, and moves settings and saved games as files. The work is asynchronous: a method
 * sends a request with handlers that later run the caller's success or failure action. A file
 * takes two requests, one to the back end for a url and one over HTTP to that url. Saved games
 * need a Facebook login, since their key is made from the Facebook id.
 */
#include "services/play_fab_manager.h"

#include <algorithm>
#include <charconv>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "platform/backend.h"
#include "platform/http.h"
#include "services/server_time.h"
#include "services/social/facebook_util.h"

namespace ludrel {
namespace {

constexpr const char* kVersionKey = "LogicSettingsVersion";
constexpr const char* kJsonType = "application/json";

Backend::Failed Failure(std::string what, Action onFail) {
  return [what = std::move(what), onFail = std::move(onFail)](const std::string& message) {
    Log("Error: {}. Details: {}", what, message);
    onFail();
  };
}

/// A login outlives a manager that a progress reset replaces meanwhile: nobody would ask for it again.
void LogIn(decltype(&Backend::LoginWithCustomID) request, const std::string& id, Ref<PlayFabManager> manager,
           Action onSuccess, Action onFail) {
  // `manager` may be gone when the answer comes, so it is tested before the id is stored; the rest
  // runs either way. The registered flag is set before `onSuccess`, so the caller's action can
  // rely on it, and the clock is told last.
  const auto done = [manager, onSuccess](const Backend::LoginResult& result) {
    if (manager) manager->PlayFabId = result.player_id;
    Log("PlayFabID: {}", result.player_id);
    Log("Success: PlayFab {} passed", result.newly_created ? "registration" : "authentication");
    PlayerData::Instance()->BackendServiceRegistered = true;
    onSuccess();
    ServerTime::Instance()->OnPlayFabLogged();
  };
  (Host().backend->*request)({Assets::Setting("backend_title_id"), true, id}, done,
                             Failure("PlayFab authentication failed", std::move(onFail)));
}

/// 0 for a text that is not a 32-bit integer.
int ParseVersion(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone the search gives npos, which `min` turns into the full length. In
  // the next line npos + 1 wraps to 0, and the text stays empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  if (text.starts_with('+')) text.remove_prefix(1);
  int version = 0;
  const char* end = text.data() + text.size();
  // Text left over, as in "12a", stops `ptr` before `end` and gives 0, while " +12" gives 12. A
  // number too large for an int does reach `end`, but from_chars leaves `version` at its 0.
  return std::from_chars(text.data(), end, version).ptr == end ? version : 0;
}

bool CanUseCloudSave(std::string_view direction, const std::string& facebookId) {
  if (FacebookUtil::IsLogged() && !facebookId.empty()) return true;
  Log("Error: PlayFab {} saved game data failed: FB is not logged in or facebook id is null or empty", direction);
  return false;
}

// Upload and download must use the same key: id 123 gives SavedGames/123.
std::string SavedGameKey(const std::string& facebookId) { return "SavedGames/" + facebookId; }

}  // namespace

/// A file on the back end, and the words for it in the log.
struct PlayFabManager::Content {
  std::string key;
  bool thruCdn;
  // The views live on in Download's handlers, so they must point to text that lasts, such as the
  // string literals used here.
  std::string_view urlName;
  std::string_view dataName;
  std::string_view notEmpty;
};

void PlayFabManager::AuthenticateDevice(Action onSuccess, Action onFail) {
  // Set once a call finds the back end logged in; later calls then return without running either
  // action.
  if (deviceAuthenticated) return;
  if (!Host().backend->IsLoggedIn()) {
    return LogIn(&Backend::LoginWithAndroidDeviceID, GameManager::DeviceId(), this, onSuccess, onFail);
  }
  deviceAuthenticated = true;
  PlayerData::Instance()->BackendServiceRegistered = true;
  onSuccess();
}

void PlayFabManager::AuthenticateFacebook(const std::string& facebookId, const std::string&, Action onSuccess,
                                          Action onFail) {
  if (!FacebookUtil::IsLogged() || facebookAuthenticated) return;
  LogIn(&Backend::LoginWithCustomID, facebookId, this, onSuccess, onFail);
}

void PlayFabManager::LogicVersionVerify() {
  const auto read = [this](const Backend::TitleData& data) {
    if (const auto found = data.find(kVersionKey); found != data.end()) OnLogicVersion(found->second);
  };
  Host().backend->GetTitleData({kVersionKey}, Callback<const Backend::TitleData&>(this, read),
                               Failure("PlayFabManager faild to get Logic Settings Version", {}));
}

void PlayFabManager::OnLogicVersion(const std::string& text) {
  const PlayerData& player = *PlayerData::Instance();
  remoteLogicVersion = ParseVersion(text);
  Log("Current Insttalled Logic Settings: {}", player.installedLogicVersion);
  Log("Success: PlayFabManager Got Remote Logic Settings Version: {}", remoteLogicVersion);
  // Installed 5 against remote 7 gives true, 7 against 7 false. A text that does not parse counts
  // as version 0, so it asks for no update unless the installed version is negative.
  const bool needed = player.installedLogicVersion < remoteLogicVersion;
  LogLine(needed ? "Logic settings need to be updated" : "Logic settings is`nt need to be updated");
  // With remote settings in use the call is made even when the version is current; `needed` tells
  // the two cases apart.
  if (needed || player.remoteLogicSettings) DbManager::UpdateLogicSettings(needed);
}

void PlayFabManager::UpdateRemoteSettings(Callback<const std::string&> onSuccess, Action onFail) {
  Download({"LudrelLogicData.json", false, "remote settings", "logic data", "NOT null or empty"}, onSuccess, onFail);
}

void PlayFabManager::ProcessSavedGameData(const std::string& facebookId, Callback<const std::string&> onSuccess,
                                          Action onFail) {
  if (!CanUseCloudSave("download", facebookId)) return onFail();
  Download({SavedGameKey(facebookId), true, "saved data", "save data", "NOT NULL OR EMPTY"}, onSuccess, onFail);
}

void PlayFabManager::Download(const Content& content, Callback<const std::string&> onSuccess, Action onFail) {
  // Capturing by value copies the whole `content`, a temporary of the caller that may be gone when
  // the response comes.
  const Callback<const HttpResponse&> fetched(this, [=](const HttpResponse& response) {
    if (!response.Ok()) {
      Log("Error: PlayFab {} failed to download", content.dataName);
      return onFail();
    }
    Log("Success: PlayFab {} was successfully downloaded", content.dataName);
    Log("Save data json is {}", response.body.empty() ? "NULL OR EMPTY" : content.notEmpty);
    if (!response.body.empty()) onSuccess(response.body);
  });
  const auto fetch = [urlName = content.urlName, fetched](const std::string& url) {
    Log("Success: PlayFabManager received {} url", urlName);
    Host().http->Get(url, fetched);
  };
  Host().backend->GetContentDownloadUrl(
      content.key, content.thruCdn, fetch,
      Failure(fmt::format("PlayFabManager failed to receive {} url", content.urlName), onFail));
}

void PlayFabManager::UploadSavedGameData(const std::string& facebookId, std::string json, Action onSuccess,
                                         Action onFail) {
  if (!CanUseCloudSave("upload", facebookId)) return onFail();
  // The upload is ASCII: each other character becomes one question mark.
  std::erase_if(json, [](unsigned char byte) { return (byte & 0xc0) == 0x80; });
  // With the continuation bytes gone, one byte of 0x80 or above is left per character. The two
  // bytes C3 A9 lose A9, and C3 becomes the question mark; replacing first would give two.
  std::ranges::replace_if(
      json, [](unsigned char byte) { return byte >= 0x80; }, '?');
  const Callback<const std::string&> upload(this, [=, this](const std::string& url) {
    Log("Success: PlayFabManager retreived upload data url");
    UploadFilePUT(url, json, kJsonType, onSuccess, onFail);
  });
  Host().backend->GetContentUploadUrl(SavedGameKey(facebookId), kJsonType, upload,
                                      Failure("PlayFabManager failed to receive upload data url", onFail));
}

void PlayFabManager::GetTime(Callback<DateTime> onSuccess, Action onFail) {
  Host().backend->GetTime([onSuccess](std::int64_t time) { onSuccess(DateTime::FromUnixMicroseconds(time)); },
                          [onFail](const std::string&) { onFail(); });
}

}  // namespace ludrel
