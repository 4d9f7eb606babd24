#pragma once

#include <set>
#include <string>
#include <vector>

#include "services/analytics/analytics_sender_base.h"
#include "services/social/facebook_friend.h"

namespace ludrel {

class IncomeMaker;
struct SocialAnswer;

/// The social network's client: the login, the profile with its friends, gift requests and the app requests. It is also
/// one of the analytics senders.
class FacebookUtil : public AnalyticsSenderBase, public Singleton<FacebookUtil> {
 public:
  using Answered = Callback<const SocialAnswer&>;

  static inline std::string UserName, UserFbId;
  /// The friends of this run, as of the last profile answer.
  std::vector<FacebookFriend> Friends;

  // Starting, logging in and out (facebook_util.cpp).

  static bool IsLogged();
  static bool IsInitialized();
  void Init() override;
  void OnPause(bool paused) override;
  /// One of the two actions runs, at most once. With `justRefreshToken` no login dialog is opened.
  void Login(Action onLoginSuccess = {}, Action onLoginFailed = {}, bool justRefreshToken = false);
  /// Also sends every friend farmer home.
  void Logout(Action postAction = {});

  // Friends and received gifts (facebook_util_graph.cpp).

  /// Asks for the profile, unless there are friends already.
  void UpdateFriends();
  /// Asks for one user's name and picture.
  void GetProfile(const std::string& facebookId);
  void SetPicture(const std::string& friendId, const std::string& picURL);
  /// The saved record of that id: the profile's, else a friend farmer's.
  static std::optional<FacebookFriend> FindKnown(const std::string& facebookId);
  void GetGifts();
  /// Deletes an opened gift's request on the network.
  void ClearGift(const std::string& requestId);
  void ProcessPendingGifts();

  // App requests (facebook_util_requests.cpp).

  /// False, with a toast that says so, while the network is not there.
  static bool RequireConnection();
  static void SendGift(const std::vector<std::string>& ids, Answered callback, std::string message, std::string title);
  static void Invite();
  void AddFriendFarmer(Ref<IncomeMaker> incomeMaker);

  // The analytics sender (facebook_util_events.cpp).

  std::string GetTypeString() const override { return "FacebookAnalytic"; }
  void LogAnalyticsEvent(std::string_view gameEvent, const EventValues&, std::optional<float> increment) override;
  void LogIAPEvent(std::string_view itemId, const StoreProduct& product) override;
  void LogReachedPlayerLevelEvent() override;
  void LogAdEvent(EventName adEvent, std::string_view from) override;
  void LogLaunchEvent() override;
  void LogFirstLaunch() override;
  void LogIncomeMakerUnlocked(std::string_view type) override;

 private:
  Routine DbInit();
  void OnInitialized();
  void OnTokenFound(const std::optional<std::string>& token);
  void Reconnect();
  void OpenLogin();
  void RefreshToken();
  void OnLogin(const SocialAnswer& answer);
  void Fail(std::string_view logLine);
  void OnTokenRefreshed(const SocialAnswer& answer);
  Routine FinishLogout(Action postAction);

  void AskForProfile();
  void OnProfile(const SocialAnswer& answer);
  Routine RetryProfile();
  void OnGifts(const SocialAnswer& answer);

  void OnFarmersChosen(IncomeMaker& plot, const SocialAnswer& answer);
  void Hire(IncomeMaker& plot, const std::string& id);

  /// Runs `send` now, or in its turn once the library has started.
  void WhenInitialized(Action send);

  Action loginSuccessCallback, loginFailedCallback;
  bool fetchedProfile = false;
  RoutineHandle retryLoop;
  /// Deleted in this run. A list that was asked for earlier may arrive later, and still name them.
  std::set<std::string> clearedGifts;
  std::vector<Action> pendingEvents;
};

}  // namespace ludrel
