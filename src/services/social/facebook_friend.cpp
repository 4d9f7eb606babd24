/*
 * Checks Facebook ids and keeps friends' avatars in memory and as PNG files. Avatar looks in
 * memory first, then on disk; SetTexture fills both. File names are made from the id, so an id
 * must pass the digit check before a file is touched.
 */
#include "services/social/facebook_friend.h"

#include <algorithm>
#include <map>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

constexpr size_t kLongestId = 64;

/// By id. A file that could not be read has an empty one, so that it is tried once.
std::map<std::string, Sprite> avatars;

bool IsMadeOf(std::string_view id, std::string_view letters) {
  // At most 64 characters, all from `letters`, which keeps path separators and dots out of a file
  // name.
  return !id.empty() && id.size() <= kLongestId && id.find_first_not_of(letters) == std::string_view::npos;
}

Sprite Restore(const std::string& path) {
  const std::optional<std::string> file = Host().files->Read(path);
  if (auto texture = file ? Host().images->Decode(*file, FacebookFriend::kLargestPicture) : std::nullopt) {
    return Sprite::FromBitmap(std::move(*texture));
  }
  Log("Restore texture data problem: {}", file ? path + " is not a usable picture" : Host().files->LastError());
  return {};
}

}  // namespace

bool IsUserId(std::string_view id) { return IsMadeOf(id, "0123456789"); }

bool IsRequestId(std::string_view id) { return IsMadeOf(id, "0123456789_"); }

std::string FacebookFriend::TexturePath() const { return IsUserId(FacebookID) ? FacebookID + ".png" : ""; }

bool FacebookFriend::HasTextureData() const { return IsUserId(FacebookID) && Host().files->Exists(TexturePath()); }

Sprite FacebookFriend::Avatar() const {
  if (avatars.contains(FacebookID)) return avatars.at(FacebookID);
  // The result of reading is stored even when empty, while a missing file leaves no entry and is
  // looked for again next time.
  return HasTextureData() ? avatars[FacebookID] = Restore(TexturePath()) : Sprite();
}

void FacebookFriend::SetTexture(const Bitmap& texture) const {
  // Memory is updated first, so the picture is available in this run even if saving fails.
  avatars[FacebookID] = Sprite::FromBitmap(texture);
  if (!IsUserId(FacebookID) || !Host().files->Replace(TexturePath(), Host().images->EncodePng(texture))) {
    Log("Save texture data problem");
  }
}

const FacebookFriend* FindFriend(const std::vector<FacebookFriend>& friends, std::string_view id) {
  const auto found = std::ranges::find(friends, id, &FacebookFriend::FacebookID);
  // The pointer goes into `friends` and is valid only while that vector is not changed.
  return found != friends.end() ? &*found : nullptr;
}

}  // namespace ludrel
