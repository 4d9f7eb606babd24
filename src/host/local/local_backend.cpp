/*
 * Answers back-end calls from JSON files in the data folder. Requests go through Answer, which
 * puts the work off and settles success or failure at delivery. Content takes two steps: the
 * caller gets an address here, then fetches or stores under it, and LocalHttp brings requests for
 * a local address back to ServeContent.
 */
#include "host/local/local_backend.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "host/local/local_http.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

const std::string kFolder = "backend/";
const std::string kAccountsFile = kFolder + "accounts.json";

std::int64_t MicrosecondsSinceLaunch(const Clock& clock) {
  return static_cast<std::int64_t>(clock.SinceLaunch() * 1e6);
}

}  // namespace

// Taking off the time already run gives the wall clock at launch however late this is built:
// 5000000 read 2 seconds in gives 3000000. The site holds this pointer, so no content may be
// requested once this object is gone.
LocalBackend::LocalBackend(Platform& platform, LocalHttp& http)
    : StandIn(platform),
      content_address_(http.Serve("backend", std::bind_front(&LocalBackend::ServeContent, this))),
      launch_microseconds_(platform.clock->UnixMicroseconds() - MicrosecondsSinceLaunch(*platform.clock)) {}

void LocalBackend::Answer(Failed failed, std::function<void()> succeed) {
  Later([=, this] { Working() ? succeed() : failed("The back end cannot be reached"); });
}

void LocalBackend::LoginWithAndroidDeviceID(const LoginRequest& request, Done<LoginResult> done, Failed failed) {
  LoginWithCustomID(request, std::move(done), std::move(failed));
}

void LocalBackend::LoginWithCustomID(const LoginRequest& request, Done<LoginResult> done, Failed failed) {
  Answer(failed, [=, this] {
    nlohmann::json accounts = ReadObject(kAccountsFile);
    // For an unknown id this inserts a null, which the string test below takes for a new account.
    nlohmann::json& account = accounts[request.id];
    const bool is_new = !account.is_string();
    if (is_new) {
      // The size already counts the entry just inserted, so the first account of title "AB12"
      // becomes "AB12000000000001".
      account = fmt::format("{}{:012X}", request.title_id, accounts.size());
      WriteObject(kAccountsFile, accounts);
    }
    logged_in_ = true;
    done({account, is_new});
  });
}

void LocalBackend::GetTitleData(const std::vector<std::string>& keys, Done<TitleData> done, Failed failed) {
  Answer(failed, [=, this] {
    const nlohmann::json all = ReadObject(kFolder + "title_data.json");
    TitleData data;
    for (const std::string& key : keys) {
      const auto value = all.find(key);
      // Strings go out without quotes, other values as JSON text, so true becomes "true". A
      // missing key, an object or an array is left out.
      if (value != all.end() && value->is_primitive())
        data[key] = value->is_string() ? value->get<std::string>() : value->dump();
    }
    done(data);
  });
}

void LocalBackend::GetContentDownloadUrl(const std::string& key, bool, Done<std::string> done, Failed failed) {
  const std::string web_address = Assets::Setting("backend_content_url");
  // The key is appended as it is, so a web address in the setting has to end in its own slash.
  Answer(failed, [done, url = (web_address.empty() ? content_address_ : web_address) + key] { done(url); });
}

void LocalBackend::GetContentUploadUrl(const std::string& key, const std::string&, Done<std::string> done,
                                       Failed failed) {
  GetContentDownloadUrl(key, false, std::move(done), std::move(failed));
}

void LocalBackend::GetTime(Done<std::int64_t> done, Failed failed) {
  Answer(failed, [this, done] { done(launch_microseconds_ + MicrosecondsSinceLaunch(*platform_.clock)); });
}

HttpResponse LocalBackend::ServeContent(const std::string& key, const std::optional<std::string>& upload) const {
  Files& files = *platform_.files;
  const std::string file = kFolder + key;
  if (Failing()) return {503, "Service Unavailable", ""};
  if (key.find("..") != key.npos) return {403, "Forbidden", ""};
  if (upload) return files.Replace(file, *upload) ? HttpResponse{200, "OK", ""} : HttpResponse{500, "Not stored", ""};
  // The size is checked before the read, so that an oversized file is not loaded just to be
  // refused.
  if (files.Size(file) > CurlHttp::kMaxBodyBytes) return {0, "Too large", ""};
  std::optional<std::string> content = files.Read(file);
  return content ? HttpResponse{200, "OK", std::move(*content)} : HttpResponse{404, "Not Found", ""};
}

}  // namespace ludrel
