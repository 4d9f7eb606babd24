#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"

namespace ludrel {

struct SocialAnswer {
  /// Empty on success.
  std::string error;
  bool cancelled = false;
  /// JSON. That of a login or a refresh carries the token, and may not be logged.
  std::string raw;

  bool Ok() const { return error.empty() && !cancelled && !raw.empty(); }
};

struct AccessToken {
  std::string text;
  std::int64_t expires_unix_microseconds = 0;
};

/// A message to friends, which the player confirms in the network's own dialog.
struct AppRequest {
  std::string message;
  /// Without any, the player picks them in the dialog.
  std::vector<std::string> recipients;
  /// 0 sets no limit.
  std::optional<int> max_recipients;
  /// A tag that the recipient's game reads back.
  std::optional<std::string> data;
  std::string title;
};

/// The social network's client library. Each call with a `done` is answered exactly once, in a later frame.
class Social {
 public:
  using Done = std::function<void(const SocialAnswer&)>;

  virtual ~Social() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  /// There is one while a user is logged in. It is not kept between runs.
  virtual std::optional<AccessToken> CurrentToken() const = 0;
  /// Logs in with the token of an earlier run, if that is still good. Needs no network.
  virtual void ResumeSession(const std::string& token) = 0;
  virtual void LogIn(const std::vector<std::string>& permissions, Done done) = 0;
  virtual void RefreshToken(Done done) = 0;
  virtual void LogOut() = 0;

  // Graph requests. The library attaches the token itself.
  virtual void Get(const std::string& path, Done done) = 0;
  virtual void Delete(const std::string& path, Done done) = 0;
  virtual void OpenAppRequest(const AppRequest& request, Done done) = 0;

  virtual void LogAppEvent(std::string_view name, std::optional<float> value_to_sum,
                           const Analytics::Values& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency, const Analytics::Values& parameters) = 0;
};

}  // namespace ludrel
