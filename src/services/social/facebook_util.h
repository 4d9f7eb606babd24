#pragma once

#include <string>

#include "services/analytics/analytics_sender_base.h"

namespace ludrel {

class IncomeMaker;

/// The social network's client: login, friends and gift requests. It is also one of the analytics senders.
class FacebookUtil : public AnalyticsSenderBase, public Singleton<FacebookUtil> {
 public:
  static bool IsLogged();
  /// Whether there is a stored token, be it an empty one, that a reconnection should try to refresh.
  static bool HasStoredToken();

  std::string GetTypeString() const override { return "FacebookAnalytic"; }
  void Init() override;

  /// With `justRefreshToken` no login dialog is opened.
  void Login(Action onLoginSuccess = {}, Action onLoginFailed = {}, bool justRefreshToken = false);
  void Logout(Action postAction = {});
  void UpdateFriends();
  void GetGifts();
  void AddFriendFarmer(Ref<IncomeMaker> incomeMaker);
};

}  // namespace ludrel
