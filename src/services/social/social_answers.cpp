/*
 * Turns the raw JSON of a social answer into plain structs. The readers parse the text with
 * exceptions off and look members up by path, where a missing step or a wrong kind gives an empty
 * value. A failed or malformed answer holds no members at all, so each reader then ends at its own
 * empty result.
 */
#include "services/social/social_answers.h"

#include <nlohmann/json.hpp>
#include <ranges>

#include "services/social/facebook_friend.h"

namespace ludrel {
namespace {

using nlohmann::json;
using Path = std::initializer_list<const char*>;

json Parse(const SocialAnswer& answer) { return answer.Ok() ? json::parse(answer.raw, nullptr, false) : json(); }

/// Null when a step of the path is not there.
const json& At(const json& root, Path path) {
  // Static, so that the reference outlives the call. A found value points into the root, which
  // must therefore outlive the result.
  static const json absent;
  const json* value = &root;
  // Null contains no key, so once a step is missing the walk stays at null to the end.
  for (const char* key : path) value = value->contains(key) ? &value->at(key) : &absent;
  return *value;
}

std::string TextAt(const json& root, Path path) {
  const json& value = At(root, path);
  return value.is_string() ? value.get<std::string>() : "";
}

PersonAnswer PersonOf(const json& person) {
  return {TextAt(person, {"id"}), TextAt(person, {"first_name"}), TextAt(person, {"picture", "data", "url"})};
}

std::vector<std::string> RecipientsOf(const json& to) {
  std::vector<std::string> ids;
  if (to.is_array()) {
    // The number 12 and the string "12" give the same text; a negative or fractional number gives
    // an empty one.
    for (const json& id : to) ids.push_back(id.is_number_unsigned() ? id.dump() : TextAt(id, {}));
  } else {
    // The caller must have ruled out other kinds, as get_ref throws unless this is a string.
    // "12,34" gives two ids, "12," one id and an empty text.
    for (const auto id : std::views::split(to.get_ref<const std::string&>(), ','))
      ids.emplace_back(id.begin(), id.end());
  }
  return ids;
}

}  // namespace

PersonAnswer ReadPerson(const SocialAnswer& answer) { return PersonOf(Parse(answer)); }

std::optional<ProfileAnswer> ReadProfile(const SocialAnswer& answer) {
  const json root = Parse(answer);
  ProfileAnswer profile{TextAt(root, {"id"}), TextAt(root, {"first_name"})};
  if (!IsUserId(profile.id)) return std::nullopt;
  if (At(root, {"last_name"}).is_string()) profile.user_name += " " + TextAt(root, {"last_name"});
  if (const json& friends = At(root, {"friends", "data"}); friends.is_array()) {
    for (const json& person : friends) {
      if (IsUserId(TextAt(person, {"id"}))) profile.friends.push_back(PersonOf(person));
    }
  }
  return profile;
}

std::optional<std::vector<GiftAnswer>> ReadGifts(const SocialAnswer& answer) {
  const json root = Parse(answer);
  const json& requests = At(root, {"data"});
  if (!requests.is_array()) return std::nullopt;
  std::vector<GiftAnswer> gifts;
  for (const json& request : requests) {
    GiftAnswer gift{TextAt(request, {"id"}), TextAt(request, {"from", "id"})};
    // An id equal to the initial gift's is refused, since it would be taken for the one made on
    // the device.
    const bool sound = IsRequestId(gift.request_id) && gift.request_id != kInitialGift && IsUserId(gift.sender_id);
    if (sound && TextAt(request, {"data"}) == kGiftTag) gifts.push_back(std::move(gift));
  }
  return gifts;
}

AppRequestAnswer ReadAppRequest(const SocialAnswer& answer) {
  const json root = Parse(answer);
  const json& to = At(root, {"to"});
  if (!to.is_array() && !to.is_string()) return {};
  return {root.contains("request"), to.type_name(), RecipientsOf(to)};
}

// The boolean true alone counts, not 1 or "true".
bool ReadSuccess(const SocialAnswer& answer) { return At(Parse(answer), {"success"}) == true; }

}  // namespace ludrel
