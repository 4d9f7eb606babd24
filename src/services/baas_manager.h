#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace ludrel {

/// What the game needs of a cloud back end. Any action may be left empty.
class IBAASManager {
 public:
  virtual ~IBAASManager() = default;
  virtual bool DeviceAuthenticated() const = 0;
  virtual bool FacebookAuthenticated() const = 0;
  virtual void AuthenticateDevice(Action onSuccess, Action onFail) = 0;
  virtual void AuthenticateFacebook(const std::string& facebookId, const std::string& userName, Action onSuccess,
                                    Action onFail) = 0;
  /// Downloads the remote balance file. An empty file runs neither action.
  virtual void UpdateRemoteSettings(Callback<const std::string&> onSuccess, Action onFail) = 0;
  virtual void Reconnect(const std::string& facebookId, const std::string& userName, Action onSuccess,
                         Action onFail) = 0;
  virtual void ProcessSavedGameData(const std::string& facebookId, Callback<const std::string&> onSuccess,
                                    Action onFail) = 0;
  virtual void UploadSavedGameData(const std::string& facebookId, std::string json, Action onSuccess,
                                   Action onFail) = 0;
};

/// The seam to the cloud back end, which serves a device login, the remote balance file and the time.
class BAASManager : public Component, public IBAASManager, public Singleton<BAASManager> {
 public:
  /// The remote balance version last read; 0 until then, and when it was not a number.
  int remoteLogicVersion = 0;

  void OnCreate() override;

  bool DeviceAuthenticated() const override { return deviceAuthenticated; }
  bool FacebookAuthenticated() const override { return facebookAuthenticated; }
  void Reconnect(const std::string& facebookId, const std::string& userName, Action onSuccess, Action onFail) override;
  /// Downloads the remote balance file when it is newer, else applies the stored one again.
  virtual void LogicVersionVerify() = 0;
  virtual void GetTime(Callback<DateTime> onSuccess, Action onFail) = 0;
  void UploadFilePUT(const std::string& putURL, std::string data, const std::string& mimeType, Action onSuccess,
                     Action onFail);

 protected:
  virtual std::string_view ClassName() const = 0;

  bool deviceAuthenticated = false;
  bool facebookAuthenticated = false;
};

}  // namespace ludrel
