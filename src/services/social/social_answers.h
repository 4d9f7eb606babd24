/// Reads the social network's answers, trusting nothing in them. A member of the wrong kind counts as absent, and an
/// entry whose id is not one that the network could have issued is left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/social.h"

namespace ludrel {

/// The tag by which a gift is told from other app requests.
inline constexpr char kGiftTag[] = "LudrelGift";
/// The request id, and the sender, of the gift that every new player finds. It exists on the device alone.
inline constexpr char kInitialGift[] = "0";

/// What is absent is empty.
struct PersonAnswer {
  std::string id, first_name, picture_url;
};

struct ProfileAnswer {
  std::string id, user_name;
  std::vector<PersonAnswer> friends;
};

struct GiftAnswer {
  std::string request_id, sender_id;
};

struct AppRequestAnswer {
  bool has_request = false;
  /// The JSON kind of the member "to"; empty when there is none.
  std::string to_kind;
  /// As they came, so not yet checked.
  std::vector<std::string> recipients;

  bool NamesRecipient() const { return !recipients.empty() && !recipients.front().empty(); }
};

PersonAnswer ReadPerson(const SocialAnswer& answer);
/// Nothing for a failed answer, or one that does not say whose profile it is.
std::optional<ProfileAnswer> ReadProfile(const SocialAnswer& answer);
/// Nothing for a failed answer, or one without its list of requests.
std::optional<std::vector<GiftAnswer>> ReadGifts(const SocialAnswer& answer);
AppRequestAnswer ReadAppRequest(const SocialAnswer& answer);
bool ReadSuccess(const SocialAnswer& answer);

}  // namespace ludrel
