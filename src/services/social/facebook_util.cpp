#include "services/social/facebook_util.h"

#include "engine/engine.h"

namespace ludrel {

bool FacebookUtil::IsLogged() { return false; }

bool FacebookUtil::HasStoredToken() { return false; }

void FacebookUtil::Init() {
  AnalyticsSenderBase::Init();
  if (!Instance()) SetInstance(this);
}

void FacebookUtil::Login(Action, Action onLoginFailed, bool) { onLoginFailed(); }

void FacebookUtil::Logout(Action postAction) { postAction(); }

void FacebookUtil::UpdateFriends() {}

void FacebookUtil::GetGifts() {}

void FacebookUtil::AddFriendFarmer(Ref<IncomeMaker>) {}

}  // namespace ludrel
