/// The player's social profile and friends, as they are saved. A friend's picture belongs to the id, so every copy
/// of the record shows the same one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ludrel {

class Sprite;
struct Bitmap;

/// Decimal digits, as the network issues them. No other id may become part of a path or of a file's name.
bool IsUserId(std::string_view id);
/// The same, or several joined by underscores.
bool IsRequestId(std::string_view id);

struct FacebookFriend {
  /// Pictures are asked for at 128 pixels a side; one beyond this is not unpacked.
  static constexpr int kLargestPicture = 512;

  /// The picture's file in the data folder; empty for an id that names none.
  std::string TexturePath() const;
  bool HasTextureData() const;
  /// Empty while no picture has been downloaded.
  Sprite Avatar() const;
  /// Makes it the picture of this id, in memory and in its file.
  void SetTexture(const Bitmap& texture) const;

  bool operator==(const FacebookFriend&) const = default;

  std::string Name;
  std::string FacebookID;
};

/// Null when none has the id.
const FacebookFriend* FindFriend(const std::vector<FacebookFriend>& friends, std::string_view id);

struct FacebookProfile {
  std::vector<FacebookFriend> Friends;
  std::string UserName;
  std::string Id;
};

}  // namespace ludrel
