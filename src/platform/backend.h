#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ludrel {

/// The cloud back end's client. Every request is answered in a later frame, by exactly one of its two handlers.
class Backend {
 public:
  struct LoginRequest {
    std::string title_id;
    bool create_account = false;
    /// The device id or the custom id, according to the call.
    std::string id;
  };
  struct LoginResult {
    std::string player_id;
    bool newly_created = false;
  };
  using TitleData = std::map<std::string, std::string>;
  template <typename T>
  using Done = std::function<void(const T&)>;
  using Failed = std::function<void(const std::string& error_message)>;

  virtual ~Backend() = default;
  virtual bool IsLoggedIn() const = 0;
  virtual void LoginWithAndroidDeviceID(const LoginRequest& request, Done<LoginResult> done, Failed failed) = 0;
  virtual void LoginWithCustomID(const LoginRequest& request, Done<LoginResult> done, Failed failed) = 0;
  virtual void GetTitleData(const std::vector<std::string>& keys, Done<TitleData> done, Failed failed) = 0;
  virtual void GetContentDownloadUrl(const std::string& key, bool thru_cdn, Done<std::string> done, Failed failed) = 0;
  /// Authorised by the player's own login: the device holds no developer secret.
  virtual void GetContentUploadUrl(const std::string& key, const std::string& content_type, Done<std::string> done,
                                   Failed failed) = 0;
  /// In microseconds since the start of 1970 (UTC).
  virtual void GetTime(Done<std::int64_t> done, Failed failed) = 0;
};

}  // namespace ludrel
