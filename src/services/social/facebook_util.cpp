// Starting the social library, logging in and out, and keeping the access token.
#include "services/social/facebook_util.h"

#include <utility>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "data/db_manager.h"
#include "engine/engine.h"
#include "platform/keyring.h"
#include "platform/preferences.h"
#include "platform/social.h"
#include "services/connection_util.h"
#include "shell/tf.h"
#include "shell/ui_manager.h"

namespace ludrel {
namespace {

constexpr char kTokenName[] = "FacebookToken";
/// Asking a locked keyring prompts the player, so a preference remembers whether there is anything to ask for.
constexpr char kTokenInKeyring[] = "SocialTokenInKeyring";

bool KeyringHoldsToken() { return Host().preferences->Get(kTokenInKeyring) == "1"; }

// Writes the token and the flag together. KeyringHoldsToken looks only at the flag, so a token
// written without it would not be asked for at the next start.
void Protect(const std::string& token) {
  Host().keyring->Write(kTokenName, token);
  Host().preferences->Set(kTokenInKeyring, "1");
}

// Puts the current token in PlayerData and compares it with the one it replaces, so a refresh that
// returns the same token does not touch the keyring. Without a current token nothing changes.
void StoreCurrentToken() {
  const std::string token = Host().social->CurrentToken().value_or(AccessToken()).text;
  if (!token.empty() && std::exchange(PlayerData::Instance()->FacebookToken, token) != token) Protect(token);
}

// The copy in memory is always cleared, but the keyring is touched only when the flag is set, so a
// player who has no token there is not prompted.
void ForgetToken() {
  PlayerData::Instance()->FacebookToken.clear();
  if (!KeyringHoldsToken()) return;
  Host().keyring->Remove(kTokenName);
  Host().preferences->Set(kTokenInKeyring, "0");
}

// The action is taken out of its slot before it runs. It therefore runs once, and a new action
// that it stores in the same slot is kept.
void RunPending(Action& pending, std::string_view logLine) {
  if (!pending) return;
  LogLine(logLine);
  std::exchange(pending, {})();
}

std::string Outcome(const SocialAnswer& answer) {
  return answer.cancelled ? "cancelled" : answer.error.empty() ? "success" : "failed: " + answer.error;
}

void Greet() {
  if (UIManager::Instance()) UIManager::Instance()->ShowBonusPopup(TF::Get("Facebook.LoggedIn.Text"));
}

}  // namespace

bool FacebookUtil::IsLogged() { return Host().social && Host().social->CurrentToken(); }

bool FacebookUtil::IsInitialized() { return Host().social->IsInitialized(); }

void FacebookUtil::Init() {
  AnalyticsSenderBase::Init();
  SetInstance(this);
  StartRoutine(DbInit());
}

Routine FacebookUtil::DbInit() {
  while (!DbManager::Parsed()) co_await EndOfFrame();
  Host().social->Initialize(Action(this, &FacebookUtil::OnInitialized));
}

void FacebookUtil::OnInitialized() {
  if (!IsInitialized()) return;
  Log("FB. OsInitialized!");
  Host().social->ActivateApp();
  // The queue is emptied before the sending starts, so each event goes out once. From here on
  // WhenInitialized sends directly.
  for (const Action& send : std::exchange(pendingEvents, {})) send();

  // A token that is already in PlayerData goes to the keyring first. That also sets the flag, so
  // the start continues through the keyring read below.
  if (const std::string fromOldSave = PlayerData::Instance()->FacebookToken; !fromOldSave.empty()) Protect(fromOldSave);
  if (!KeyringHoldsToken()) return Reconnect();
  Host().keyring->Read(kTokenName, Callback<const std::optional<std::string>&>(this, &FacebookUtil::OnTokenFound));
}

void FacebookUtil::OnTokenFound(const std::optional<std::string>& token) {
  // The keyring may have kept its answer until after a login or a logout.
  if (IsLogged() || !KeyringHoldsToken()) return;
  if (token) {
    PlayerData::Instance()->FacebookToken = *token;
    Host().social->ResumeSession(*token);
  }
  // Runs with or without a token. If the resumed session counts as logged in, Reconnect refreshes
  // it; otherwise a token left in PlayerData makes it open the login dialog.
  Reconnect();
}

void FacebookUtil::Reconnect() {
  if (!ConnectionUtil::ConnectedToInternet()) return;
  if (IsLogged()) {
    RefreshToken();
    Greet();
    UpdateFriends();
    GetGifts();
  } else if (!PlayerData::Instance()->FacebookToken.empty()) {
    OpenLogin();
  }
}

void FacebookUtil::OnPause(bool paused) {
  if (!paused && IsInitialized() && IsLogged()) GetGifts();
}

// Both actions replace those of an earlier call. A player who is logged in already gets a refresh,
// whose answer runs the success action; one who is not, with `justRefreshToken` set, fails at
// once.
void FacebookUtil::Login(Action onLoginSuccess, Action onLoginFailed, bool justRefreshToken) {
  loginSuccessCallback = std::move(onLoginSuccess);
  loginFailedCallback = std::move(onLoginFailed);
  if (IsLogged()) return RefreshToken();
  if (!justRefreshToken) return OpenLogin();
  Fail("1. FB login failed callback invoke.");
}

void FacebookUtil::OpenLogin() {
  Host().social->LogIn({"public_profile", "email", "user_friends"}, Answered(this, &FacebookUtil::OnLogin));
}

void FacebookUtil::RefreshToken() { Host().social->RefreshToken(Answered(this, &FacebookUtil::OnTokenRefreshed)); }

// The session decides, not the answer: the answer only goes to the log. The refresh and this
// method both try to run the success action, and whichever comes first empties the slot, so it
// runs once.
void FacebookUtil::OnLogin(const SocialAnswer& answer) {
  if (IsLogged()) {
    StoreCurrentToken();
    RefreshToken();
    LudrelEvent::LogSimpleEvent(EventName::FBLogin);
    Greet();
    AskForProfile();
    RunPending(loginSuccessCallback, "1. FB Login success callback");
    GetGifts();
  } else {
    Fail("2. FB login failed callback invoke.");
  }
  Log("FB Login result: {}", Outcome(answer));
}

void FacebookUtil::Fail(std::string_view logLine) {
  loginSuccessCallback = {};  // Or the next refresh would report a login that has failed as a success.
  RunPending(loginFailedCallback, logLine);
}

void FacebookUtil::OnTokenRefreshed(const SocialAnswer& answer) {
  // A failed refresh leaves the stored token as it was.
  if (answer.Ok()) StoreCurrentToken();
  LogLine(Format("FacebookToken is null or empty - {0}", PlayerData::Instance()->FacebookToken.empty()));
  RunPending(loginSuccessCallback, "2. FB Login succes callback");
  Log("Refresh token result: {}", Outcome(answer));
  if (const auto token = Host().social->CurrentToken(); token && answer.Ok()) {
    Log("FB Token ExpirationTime: {}", DateTime::FromUnixMicroseconds(token->expires_unix_microseconds).ToIso());
  }
}

void FacebookUtil::Logout(Action postAction) {
  Host().social->LogOut();
  Friends.clear();
  GameManager::ClearFarmers();
  // With the counter at zero, the next Hire starts a full pay week.
  PlayerData::Instance()->PayDayCounter = 0;
  LudrelEvent::LogSimpleEvent(EventName::FBLogout);
  StartRoutine(FinishLogout(std::move(postAction)));
}

// The token is forgotten only after the session has ended. Before that, a late refresh answer
// could still find a current token and store it again.
Routine FacebookUtil::FinishLogout(Action postAction) {
  while (IsLogged()) co_await EndOfFrame();
  ForgetToken();
  postAction();
}

}  // namespace ludrel
