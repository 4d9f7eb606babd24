#include "services/social/facebook_friend.h"

#include "engine/assets/sprite.h"

namespace ludrel {

Sprite FacebookFriend::Avatar() const { return {}; }

}  // namespace ludrel
