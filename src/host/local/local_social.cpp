/*
 * Plays a social network from a fixed table of people and a file of waiting requests. Most calls
 * go through Answer, which checks the connection and the token at delivery and turns the JSON from
 * a helper into an answer. LogIn and OpenAppRequest put a sheet in between, whose outcome decides
 * how they go on. A gift that is sent is stored at once as the friends' replies, which Inbox holds
 * back until they are due.
 */
#include "host/local/local_social.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/assets/assets.h"
#include "host/local/journals.h"
#include "host/local/local_http.h"
#include "host/local/social_sheets.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

using nlohmann::json;

constexpr const char* kFile = "social.json";
constexpr const char* kJournal = "social.log";
constexpr const char* kTokenPrefix = "local-token-";
// Times are in microseconds: a token lasts 60 days of 86400 seconds, and a reply is due 20 seconds
// after the request.
constexpr std::int64_t kSecond = 1'000'000, kTokenLife = kSecond * 60 * 86400, kReplyAfter = kSecond * 20;

const SocialAnswer kUnreachable{.error = "The social network cannot be reached"};
const SocialAnswer kCancelled{.cancelled = true, .raw = R"({"cancelled":true})"};

const LocalPerson* FindFriend(const std::string& id) {
  const auto found = std::ranges::find(kLocalFriends, id, &LocalPerson::id);
  return found != kLocalFriends.end() ? &*found : nullptr;
}

// The path below the site is the friend's id, as Describe writes it into the picture's address. An
// unknown id and a missing image both give 404.
HttpResponse ServePortrait(const std::string& id, const std::optional<std::string>&) {
  const LocalPerson* person = FindFriend(id);
  const auto file = person ? Assets::ReadText(fmt::format("art/sd/{}.png", person->portrait)) : std::nullopt;
  return file ? HttpResponse{200, "OK", *file} : HttpResponse{404, "Not Found", ""};
}

json Describe(const LocalPerson& person, const std::string& pictures_url) {
  return {{"id", person.id},
          {"first_name", person.first_name},
          {"picture", {{"data", {{"url", pictures_url + person.id}}}}}};
}

// The prefix lets ResumeSession recognise the token later; 24 random hex digits follow it.
std::string NewToken() {
  std::random_device random;
  return fmt::format("{}{:08x}{:08x}{:08x}", kTokenPrefix, random(), random(), random());
}

}  // namespace

LocalSocial::LocalSocial(Platform& platform, LocalHttp& http)
    : StandIn(platform), pictures_url_(http.Serve("social", ServePortrait)) {}

void LocalSocial::Initialize(std::function<void()> done) {
  Later([this, done] {
    initialized_ = true;
    done();
  });
}

void LocalSocial::ResumeSession(const std::string& token) {
  // A token without the prefix is ignored and leaves the current one in place.
  if (token.starts_with(kTokenPrefix)) Grant(token);
}

// The text comes by value because RefreshToken passes the text of token_ itself, which the
// assignment below replaces.
json LocalSocial::Grant(std::string token) {
  token_ = {std::move(token), platform_.clock->UnixMicroseconds() + kTokenLife};
  return {{"access_token", token_->text}, {"user_id", kLocalPlayer.id}};
}

void LocalSocial::LogIn(const std::vector<std::string>& permissions, Done done) {
  const auto decide = [this, done](bool agreed) {
    Later([=, this] {
      // Grant runs in the last branch alone, so a refusal or a lost connection leaves the earlier
      // token untouched. The connection is tested again because it may have gone while the sheet
      // was open.
      done(!agreed ? kCancelled : !Working() ? kUnreachable : SocialAnswer{.raw = Grant(NewToken()).dump()});
    });
  };
  WhenScreenIsFree([=, this] { Working() ? OpenSignInSheet(permissions, decide) : done(kUnreachable); });
}

void LocalSocial::Answer(Done done, std::function<json()> serve) {
  Later([=, this] {
    if (!Working()) return done(kUnreachable);
    if (!token_) return done({.error = "Nobody is logged in"});
    const json answer = serve();
    done(answer.is_null() ? SocialAnswer{.error = "The request cannot be served"} : SocialAnswer{.raw = answer.dump()});
  });
}

void LocalSocial::RefreshToken(Done done) {
  Answer(done, [this] { return Grant(token_->text); });
}

void LocalSocial::Get(const std::string& path, Done done) {
  // The query string is dropped, so "/me?fields=id" is served as "/me". Without a "?" the whole
  // path is kept.
  Answer(done, [this, path] { return Query(path.substr(0, path.find('?'))); });
}

json LocalSocial::Query(const std::string& path) const {
  if (path == "/me/apprequests") return {{"data", Inbox()}};
  json friends = json::array();
  // One loop serves two paths: it gathers the friends for "/me" and stops early when the path
  // names one of them. Other paths end in null, which Answer reports as an error.
  for (const LocalPerson& person : kLocalFriends) {
    friends.push_back(Describe(person, pictures_url_));
    if (path == std::string("/") + person.id) return friends.back();
  }
  if (path != "/me") return nullptr;
  return {{"id", kLocalPlayer.id},
          {"first_name", kLocalPlayer.first_name},
          {"last_name", "Sparks"},
          {"friends", {{"data", friends}}}};
}

json LocalSocial::Inbox() const {
  json inbox = json::array();
  for (const json& request : ReadObject(kFile)) {
    // An entry without a due time is passed over. The others stay in the file after they are
    // shown, until Delete removes them.
    if (request.contains("due") && request["due"] <= platform_.clock->UnixMicroseconds()) inbox.push_back(request);
  }
  return inbox;
}

void LocalSocial::Delete(const std::string& path, Done done) {
  Answer(done, [this, path]() -> json {
    json requests = ReadObject(kFile);
    // The order of the tests matters: substr(1) would throw on an empty path, and the file is not
    // rewritten unless something was erased. For "/1000_7" the key is "1000_7". An unknown id
    // gives success false, not an error.
    return {{"success", !path.empty() && requests.erase(path.substr(1)) > 0 && WriteObject(kFile, requests)}};
  });
}

void LocalSocial::OpenAppRequest(const AppRequest& request, Done done) {
  const auto decide = [=, this](std::optional<std::vector<std::string>> recipients) {
    // No value means that the player closed the sheet.
    if (!recipients) return Later([done] { done(kCancelled); });
    Answer(done, [=, this] { return Send(request, *recipients); });
  };
  WhenScreenIsFree([=, this] { Working() && token_ ? OpenRequestSheet(request, decide) : done(kUnreachable); });
}

json LocalSocial::Send(const AppRequest& request, const std::vector<std::string>& recipients) const {
  const std::int64_t now = platform_.clock->UnixMicroseconds();
  if (!request.data.value_or("").empty()) {
    json requests = ReadObject(kFile);
    // The recipients become the senders of the replies, which carry the same data back. A request
    // at time 1000 to friends 7 and 9 stores "1000_7" and "1000_9". A request without data brings
    // no reply.
    for (const std::string& sender : recipients) {
      const std::string id = fmt::format("{}_{}", now, sender);
      requests[id] = {{"id", id}, {"data", *request.data}, {"from", {{"id", sender}}}, {"due", now + kReplyAfter}};
    }
    if (!WriteObject(kFile, requests)) return nullptr;
  }
  return {{"request", std::to_string(now)}, {"to", recipients}};
}

void LocalSocial::LogAppEvent(std::string_view name, std::optional<float> value_to_sum,
                              const Analytics::Values& parameters) {
  // The ordered type keeps the event name ahead of the sum.
  nlohmann::ordered_json entry = {{"event", name}};
  if (value_to_sum) entry["sum"] = *value_to_sum;
  AppendToJournal(platform_, kJournal, std::move(entry), parameters);
}

void LocalSocial::LogPurchase(float amount, const std::string& currency, const Analytics::Values& parameters) {
  AppendToJournal(platform_, kJournal, {{"purchase", amount}, {"currency", currency}}, parameters);
}

}  // namespace ludrel
