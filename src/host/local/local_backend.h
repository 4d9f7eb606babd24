#pragma once

#include <optional>

#include "host/local/stand_in.h"
#include "platform/backend.h"

namespace ludrel {

class LocalHttp;
struct HttpResponse;

/// Stands in for the cloud back end. It logs any device in and tells the machine's time. Its title data is
/// "backend/title_data.json" in the data folder, and its content files lie beside that under their keys, unless the
/// setting "backend_content_url" names a web address to fetch them from.
class LocalBackend : public Backend, public StandIn {
 public:
  LocalBackend(Platform& platform, LocalHttp& http);

  bool IsLoggedIn() const override { return logged_in_; }
  void LoginWithAndroidDeviceID(const LoginRequest& request, Done<LoginResult> done, Failed failed) override;
  void LoginWithCustomID(const LoginRequest& request, Done<LoginResult> done, Failed failed) override;
  void GetTitleData(const std::vector<std::string>& keys, Done<TitleData> done, Failed failed) override;
  void GetContentDownloadUrl(const std::string& key, bool thru_cdn, Done<std::string> done, Failed failed) override;
  void GetContentUploadUrl(const std::string& key, const std::string& content_type, Done<std::string> done,
                           Failed failed) override;
  void GetTime(Done<std::int64_t> done, Failed failed) override;

 private:
  void Answer(Failed failed, std::function<void()> succeed);
  HttpResponse ServeContent(const std::string& key, const std::optional<std::string>& upload) const;

  std::string content_address_;
  /// The wall clock at launch: the player's setting it afterwards does not move a server's time.
  std::int64_t launch_microseconds_;
  bool logged_in_ = false;
};

}  // namespace ludrel
