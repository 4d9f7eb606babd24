/*
 * Carries out the BAASManager interface on PlayFab, with logins, file transfers, the version check
 * and the time request. Both downloads share one private method, and the version check ends in
 * another.
 */
#pragma once

#include <string>

#include "services/baas_manager.h"

namespace ludrel {

/// The back end that the game ships with.
class PlayFabManager : public BAASManager {
 public:
  /// The player's id on the back end, from the last login.
  std::string PlayFabId;

  void AuthenticateDevice(Action onSuccess, Action onFail) override;
  // `userName` is ignored: the login uses `facebookId` alone.
  void AuthenticateFacebook(const std::string& facebookId, const std::string& userName, Action onSuccess,
                            Action onFail) override;
  void UpdateRemoteSettings(Callback<const std::string&> onSuccess, Action onFail) override;
  void ProcessSavedGameData(const std::string& facebookId, Callback<const std::string&> onSuccess,
                            Action onFail) override;
  // `json` is taken by value because it is reduced to ASCII in place before the upload.
  void UploadSavedGameData(const std::string& facebookId, std::string json, Action onSuccess, Action onFail) override;
  void LogicVersionVerify() override;
  void GetTime(Callback<DateTime> onSuccess, Action onFail) override;

 private:
  struct Content;

  std::string_view ClassName() const override { return "PlayFabManager"; }
  void OnLogicVersion(const std::string& text);
  void Download(const Content& content, Callback<const std::string&> onSuccess, Action onFail);
};

}  // namespace ludrel
