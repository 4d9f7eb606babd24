#pragma once

#include "host/local/stand_in.h"
#include "platform/social.h"

namespace ludrel {

class LocalHttp;

/// Stands in for the social network: one account with eight friends, each of whom answers a gift with one of their own.
/// The requests that wait for the player are kept in "social.json", app events are noted in "social.log", and the token
/// is in neither.
class LocalSocial : public Social, public StandIn {
 public:
  LocalSocial(Platform& platform, LocalHttp& http);

  void Initialize(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { LogAppEvent("activate_app", {}, {}); }

  std::optional<AccessToken> CurrentToken() const override { return token_; }
  void ResumeSession(const std::string& token) override;
  void LogIn(const std::vector<std::string>& permissions, Done done) override;
  void RefreshToken(Done done) override;
  void LogOut() override { token_.reset(); }

  void Get(const std::string& path, Done done) override;
  void Delete(const std::string& path, Done done) override;
  void OpenAppRequest(const AppRequest& request, Done done) override;

  void LogAppEvent(std::string_view name, std::optional<float> value_to_sum,
                   const Analytics::Values& parameters) override;
  void LogPurchase(float amount, const std::string& currency, const Analytics::Values& parameters) override;

 private:
  /// Answers later: with what `serve` gives, or with an error if that is null or no user can be served by then.
  void Answer(Done done, std::function<nlohmann::json()> serve);
  /// Makes `token` the current one, with a fresh lease, and gives the answer that says so.
  nlohmann::json Grant(std::string token);
  nlohmann::json Query(const std::string& path) const;
  nlohmann::json Send(const AppRequest& request, const std::vector<std::string>& recipients) const;
  nlohmann::json Inbox() const;

  std::string pictures_url_;
  std::optional<AccessToken> token_;
  bool initialized_ = false;
};

}  // namespace ludrel
