/// The player's social profile and friends, as they are saved. A friend's picture belongs to the id, so every copy
/// of the record shows the same one.
#pragma once

#include <string>
#include <vector>

namespace ludrel {

class Sprite;

struct FacebookFriend {
  /// Empty while no picture has been downloaded.
  Sprite Avatar() const;

  bool operator==(const FacebookFriend&) const = default;

  std::string Name;
  std::string FacebookID;
};

struct FacebookProfile {
  std::vector<FacebookFriend> Friends;
  std::string UserName;
  std::string Id;
};

}  // namespace ludrel
