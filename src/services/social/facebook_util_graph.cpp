// What the client asks of the social graph: the profile, the friends' pictures and the received gift requests.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/plots/income_maker.h"
#include "engine/engine.h"
#include "platform/http.h"
#include "platform/image_codec.h"
#include "services/connection_util.h"
#include "services/social/facebook_util.h"
#include "services/social/social_answers.h"

namespace ludrel {
namespace {

// One answer brings at most 100 friends, and no further page is asked for. The picture addresses
// come with it, so OnProfile needs no request per friend to learn them.
constexpr char kProfileQuery[] =
    "/me?fields=id,first_name,last_name,friends.limit(100).fields(id,first_name,picture.width(128).height(128))";
constexpr char kPersonFields[] = "?fields=first_name,picture.width(128).height(128)";
constexpr char kRequestQuery[] = "/me/apprequests";
constexpr float kRetrySeconds = 60;

/// A friend's record is copied into every list that holds the friend.
void Rename(const std::string& id, const std::string& name) {
  // Goes through the whole list and changes the records in place, so a friend who appears in
  // several lists or on several plots is renamed everywhere.
  const auto renameIn = [&](std::vector<FacebookFriend>& friends) {
    for (FacebookFriend& record : friends) {
      if (record.FacebookID == id) record.Name = name;
    }
  };
  if (auto& profile = PlayerData::Instance()->fbProfile) renameIn(profile->Friends);
  for (IncomeMaker* plot : GameManager::Plots()) renameIn(plot->FriendFarmers);
  renameIn(FacebookUtil::Instance()->Friends);
}

FacebookProfile ProfileOf(const ProfileAnswer& answer) {
  FacebookProfile profile{.UserName = answer.user_name, .Id = answer.id};
  const std::vector<FacebookFriend> farmers = GameManager::FriendFarmers();
  for (const PersonAnswer& person : answer.friends) {
    // An id that is listed twice gives one friend, the first.
    if (FindFriend(profile.Friends, person.id)) continue;
    const FacebookFriend* farmer = FindFriend(farmers, person.id);
    // A farmer's saved name wins over the network's: one saved as "Bo" stays "Bo" when the answer
    // says "Bob". A farmer whose name is still empty takes the name from the answer.
    profile.Friends.push_back({farmer && !farmer->Name.empty() ? farmer->Name : person.first_name, person.id});
  }
  return profile;
}

}  // namespace

std::optional<FacebookFriend> FacebookUtil::FindKnown(const std::string& facebookId) {
  const auto& profile = PlayerData::Instance()->fbProfile;
  // This local list has to live until the return, because `known` may point into it. The caller
  // gets a copy of the record.
  const std::vector<FacebookFriend> farmers = GameManager::FriendFarmers();
  const FacebookFriend* known = profile ? FindFriend(profile->Friends, facebookId) : nullptr;
  if (!known) known = FindFriend(farmers, facebookId);
  return known ? std::optional(*known) : std::nullopt;
}

void FacebookUtil::UpdateFriends() {
  if (Friends.empty()) AskForProfile();
}

void FacebookUtil::AskForProfile() { Host().social->Get(kProfileQuery, Answered(this, &FacebookUtil::OnProfile)); }

void FacebookUtil::OnProfile(const SocialAnswer& answer) {
  if (!IsLogged()) return;  // It was asked for before a logout, and perhaps for a game that has been reset since.
  const std::optional<ProfileAnswer> read = ReadProfile(answer);
  // An unreadable answer without a connection changes nothing and starts no retry. With a
  // connection it empties the names and friends of this run and starts the retry loop, but the
  // saved profile stays, so FindKnown can still use it.
  if (!read && !ConnectionUtil::ConnectedAndReady()) return;

  const FacebookProfile profile = read ? ProfileOf(*read) : FacebookProfile();
  UserName = profile.UserName;
  UserFbId = profile.Id;
  Friends = profile.Friends;
  if (!read) {
    fetchedProfile = false;
    if (!retryLoop) retryLoop = StartRoutine(RetryProfile());
    return;
  }
  fetchedProfile = true;
  // Must come before the pictures are asked for: their answers look the friend up with FindKnown,
  // which reads this profile.
  PlayerData::Instance()->fbProfile = profile;
  for (const PersonAnswer& person : read->friends) {
    // The lookup cannot give null, since ProfileOf has put every id of the answer into the list.
    // Friends whose picture is already there are not downloaded again.
    if (!FindFriend(Friends, person.id)->HasTextureData()) SetPicture(person.id, person.picture_url);
  }
}

// The counter starts full, so the first retry comes about 60 seconds after the failure. The loop
// ends when OnProfile has read an answer or the player has logged out.
Routine FacebookUtil::RetryProfile() {
  float retryCounter = kRetrySeconds;
  while (!fetchedProfile && IsLogged()) {
    if (retryCounter <= 0) {
      retryCounter = kRetrySeconds;
      AskForProfile();
    }
    co_await EndOfFrame();
    retryCounter -= Time::Delta();
  }
}

void FacebookUtil::SetPicture(const std::string& friendId, const std::string& picURL) {
  if (picURL.empty()) return;
  const auto store = [friendId](const HttpResponse& response) {
    // Looked up when the picture arrives, not when it was asked for, so someone who has left every
    // list by then gets none.
    const std::optional<FacebookFriend> known = FindKnown(friendId);
    if (!known || !response.Ok()) return;
    if (auto texture = Host().images->Decode(response.body, FacebookFriend::kLargestPicture))
      known->SetTexture(*texture);
  };
  Host().http->Get(picURL, Callback<const HttpResponse&>(this, store));
}

// The picture and the name are taken independently, so an answer with only one of them is still
// used. The record must be in some list before the answer comes; Hire adds it first for that
// reason.
void FacebookUtil::GetProfile(const std::string& facebookId) {
  if (!PlayerData::Instance()->fbProfile || !IsUserId(facebookId)) return;
  const auto learn = [this, facebookId](const SocialAnswer& answer) {
    const PersonAnswer person = ReadPerson(answer);
    SetPicture(facebookId, person.picture_url);
    if (!person.first_name.empty()) Rename(facebookId, person.first_name);
  };
  Host().social->Get("/" + facebookId + kPersonFields, Answered(this, learn));
}

void FacebookUtil::GetGifts() { Host().social->Get(kRequestQuery, Answered(this, &FacebookUtil::OnGifts)); }

void FacebookUtil::OnGifts(const SocialAnswer& answer) {
  if (!IsLogged()) return;
  PlayerData& player = *PlayerData::Instance();
  // An unreadable answer leaves both lists alone, but the pending deletions are still tried again.
  if (const auto gifts = ReadGifts(answer)) {
    // Serves twice: filled with the ids of the answer, then used up while the pending list is
    // filtered. With A and B listed and A, A, C pending, the first A is kept, while the second A
    // and C are dropped.
    std::set<std::string> listed;
    for (const auto& [id, sender] : *gifts) {
      listed.insert(id);
      // A gift that awaits deletion, or was deleted in this run, must not come back to the inbox.
      // For the others try_emplace keeps an entry that exists.
      if (std::ranges::count(player.PendingGiftIds, id) > 0 || clearedGifts.contains(id)) {
        player.ReceivedGifts.erase(id);
      } else {
        player.ReceivedGifts.try_emplace(id, sender);
      }
    }
    // Keeps each listed id once; a request that is gone needs no deletion.
    std::erase_if(player.PendingGiftIds, [&listed](const std::string& id) { return listed.erase(id) == 0; });
  }
  ProcessPendingGifts();
}

void FacebookUtil::ProcessPendingGifts() {
  // The answers erase ids from the list being walked, so this relies on them arriving after the
  // loop and not inside ClearGift.
  for (const std::string& id : PlayerData::Instance()->PendingGiftIds) ClearGift(id);
}

void FacebookUtil::ClearGift(const std::string& requestId) {
  if (!IsRequestId(requestId) || requestId == kInitialGift) return;
  const auto forget = [this, requestId](const SocialAnswer& answer) {
    const bool cleared = ReadSuccess(answer);
    Log("Gift request {} clear {}", requestId, cleared ? "success" : "failed");
    // A failed deletion leaves the id pending, so the next gift answer tries it again.
    if (!cleared) return;
    clearedGifts.insert(requestId);
    std::erase(PlayerData::Instance()->PendingGiftIds, requestId);
  };
  Host().social->Delete("/" + requestId, Answered(this, forget));
}

}  // namespace ludrel
